/*
 * Tries the chip commands and the device search against a simulator set to a chosen rate and
 * memory size. The search answers with indexes into the port and rate lists it was given, so the
 * tests look the names up in the same lists. The command tests compare the frames the chip
 * received, then switch faults on while it runs and read the resulting status.
 */
#include <gtest/gtest.h>

#include "ToolOnSimulator.h"
#include "chip/ClockCommand.h"
#include "chip/ControlCommand.h"
#include "chip/DeviceSearch.h"
#include "chip/DisplayParameters.h"
#include "chip/VersionCommand.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::chip;
using namespace osd::sim;

namespace {

// The order counts, because a found rate is an index here: 115200 is 4.
const QStringList kRates{"9600", "19200", "38400", "57600", "115200", "230400", "345600", "460800"};

QStringList AllPorts() {
  QStringList ports;
  for (int n = 1; n <= 16; ++n) ports << QStringLiteral("COM%1").arg(n);
  return ports;
}

SimulatorOptions ChipAt(int probeRate, int capacityCode) {
  SimulatorOptions options;
  options.chip.probeRate = probeRate;
  options.chip.capacityCode = capacityCode;
  return options;
}

TEST(ChipOnSimulator, SearchFindsCom3At115200WithOneMegabyte) {
  SimulatorHost chip(ChipAt(115200, 3));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  // The tool starts at 9600 while the chip answers at 115200, so the right rate has to come from
  // the search itself.
  ToolOnSimulator tool(chip, 9600, "COM3");

  const auto found = SearchDevice(tool.bench, AllPorts(), kRates);
  ASSERT_TRUE(found);
  EXPECT_EQ(AllPorts()[found->portIndex], "COM3");
  EXPECT_EQ(kRates[found->rateIndex], "115200");
  EXPECT_EQ(found->capacityCode, 3);  // "外部1M字节"
  EXPECT_EQ(tool.sinks.statuses, QStringList{"搜索成功：产品型号、串口号和通信速率已自动匹配"});
  EXPECT_TRUE(tool.sinks.lines.isEmpty());
  EXPECT_FALSE(tool.link.IsOpen());
  EXPECT_FALSE(tool.desktop.busy);
  EXPECT_EQ(chip.CommandCount(), 0);  // probes are no commands
}

TEST(ChipOnSimulator, SearchOfAChipOnAnUnlistedRateFindsNothing) {
  // 14400 is missing from kRates, so the chip is there but is not asked at its own rate.
  SimulatorHost chip(ChipAt(14400, 3));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  ToolOnSimulator tool(chip);

  EXPECT_EQ(SearchDevice(tool.bench, AllPorts(), kRates), std::nullopt);
  EXPECT_EQ(tool.sinks.statuses, QStringList{"搜索失败：请检查产品是否正确连接到计算机串口"});
  EXPECT_TRUE(tool.sinks.lines.isEmpty());
  EXPECT_FALSE(tool.link.IsOpen());
}

TEST(ChipOnSimulator, CommandsAreAcknowledgedAndTheVersionIsRead) {
  SimulatorOptions options = ChipAt(9600, 3);
  // Set before the host is built, so that Frames() has the commands to return.
  options.chip.keepFrames = true;
  SimulatorHost chip(options);
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  ToolOnSimulator tool(chip);

  EXPECT_TRUE(SendControlCommand(tool.bench, {0}));
  EXPECT_TRUE(SendParameters(tool.bench, NtscDefaults(tool.sinks)));
  // A fixed time makes the frame predictable. The year is sent as its distance from 2000, so 2015
  // is 0x0F, followed by month 0x0C, day 0x1F and 0x17, 0x3B, 0x3A for 23:59:58.
  EXPECT_TRUE(SendClock(tool.bench, [] { return QDateTime(QDate(2015, 12, 31), QTime(23, 59, 58)); }));
  EXPECT_EQ(ReadChipVersion(tool.bench)->text, "OSDSIM V1.00");
  EXPECT_EQ(tool.sinks.lastStatus(), "读芯片版本号：读取成功");

  using Bytes = std::vector<uint8_t>;
  const std::vector<Bytes> frames = chip.Frames();
  ASSERT_EQ(frames.size(), 4u);
  // After 55 AA come the command code, the length, the data and a checksum, the low byte of the
  // sum of those before it: 01 + 01 + 00 = 02. In the version frame 00 + 01 + FF = 0x100 leaves
  // 00.
  EXPECT_EQ(frames[0], (Bytes{0x55, 0xAA, 0x01, 0x01, 0x00, 0x02}));
  EXPECT_EQ(frames[1], (Bytes{0x55, 0xAA, 0x02, 0x03, 0xC0, 0x11, 0x88, 0x5E}));
  EXPECT_EQ(frames[2], (Bytes{0x55, 0xAA, 0x03, 0x06, 0x0F, 0x0C, 0x1F, 0x17, 0x3B, 0x3A, 0xCF}));
  EXPECT_EQ(frames[3], (Bytes{0x55, 0xAA, 0x00, 0x01, 0xFF, 0x00}));
}

TEST(ChipOnSimulator, FaultsOfTheChipGiveTheFailureMessages) {
  SimulatorHost chip(ChipAt(9600, 3));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  ToolOnSimulator tool(chip);

  Faults wrongCode;
  wrongCode.wrongCodeAt = Faults::kEvery;
  chip.SetFaults(wrongCode);
  EXPECT_FALSE(SendControlCommand(tool.bench, {0}));
  EXPECT_EQ(tool.sinks.lastStatus(), "系统控制命令失败：接收响应失败");

  Faults silent;
  silent.silentAt = Faults::kEvery;
  chip.SetFaults(silent);
  // A failed read still gives a text to show, so the status is what tells failure from success.
  EXPECT_EQ(ReadChipVersion(tool.bench)->text, "未知版本");
  EXPECT_EQ(tool.sinks.lastStatus(), "读芯片版本号：接收响应失败");

  // With another port name the open fails before anything is sent, which gives the port message
  // and not the one for a missing answer.
  tool.bench.portName = "COM2";
  EXPECT_FALSE(SendClock(tool.bench));
  EXPECT_EQ(tool.sinks.lastStatus(), "通信失败：请检查串口是否存在或被其他程序占用");
}

}  // namespace
