/*
 * Sends block commands from the tool's own records to a simulated chip and looks at both ends: the
 * tool's log and status, and the areas and memory the chip then holds. ToolSide fills the records
 * with their start values, and a test may change them before Send. A text area takes two steps,
 * since its file has to be in external memory before the area that shows it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ToolOnSimulator.h"
#include "blocks/BlockCommand.h"
#include "blocks/BlockInit.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::blocks;
using namespace osd::sim;

namespace {

// The length 0x21 covers the 33 bytes before the checksum. Near the end, 08 is the length of the
// text xx/xx/xx. The last byte is the sum of the bytes after 55 AA, cut to eight bits: 0x633 gives
// 33.
const QString kDateFrame =
    "55 AA 04 21 00 80 90 91 22 01 A6 00 0A 02 36 00 2C 00 00 00 00 00 00 00 00 08 "
    "78 78 2F 78 78 2F 78 78 00 00 00 33 ";

// The tool's own serial link and start-up records, talking to the simulator.
struct ToolSide : ToolOnSimulator {
  explicit ToolSide(const SimulatorHost& chip) : ToolOnSimulator(chip) {
    // The controls are needed just for the call and are dropped; the tests use the records.
    BlockPageControls controls;
    BlockAllInit(records, controls);
  }
  BlockRecords records;

  void Send(int page, int index, int memoryCapacity = 3) {
    RunBlockCommand(bench, records, {page, index, memoryCapacity});
  }
};

TEST(BlockCommandOnSimulator, TheDateAreaIsAcknowledged) {
  SimulatorHost chip;
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  ToolSide tool(chip);
  tool.Send(kDateTimePage, 0);
  EXPECT_EQ(tool.sinks.statuses, QStringList{"设置日期命令成功：请查看通信数据记录以获得更多信息"});
  ASSERT_EQ(tool.sinks.lines.size(), 4);
  EXPECT_EQ(tool.sinks.lines[0], "【设置日期命令】");
  EXPECT_EQ(tool.sinks.lines[1], "发送：" + kDateFrame);
  EXPECT_TRUE(tool.sinks.lines[2].startsWith("接收：55 AA 04 01 "));
  EXPECT_EQ(tool.sinks.lines[3], "");
  EXPECT_FALSE(tool.link.IsOpen());
  const auto format = chip.Inspect([](const ChipSimulator& s) { return s.state().infoAreas.at(0).formatText; });
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(format.data()), format.size()), "xx/xx/xx");
}

TEST(BlockCommandOnSimulator, AMissingReplyIsAReceiveFailure) {
  SimulatorOptions options;
  options.faults.silentAt = Faults::kEvery;
  SimulatorHost chip(options);
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  ToolSide tool(chip);
  tool.Send(kDateTimePage, 0);
  EXPECT_EQ(tool.sinks.statuses, QStringList{"设置日期命令失败：接收响应失败"});
  // The sent line stays in the log without a received one, and the closing empty line still comes.
  EXPECT_EQ(tool.sinks.lines, (QStringList{"【设置日期命令】", "发送：" + kDateFrame, ""}));
  EXPECT_FALSE(tool.link.IsOpen());
}

TEST(BlockCommandOnSimulator, ATextAreaWritesItsFileThenItsArea) {
  QTemporaryDir dir;
  QFile file(dir.filePath("ad.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const QByteArray text = QByteArray("欢迎光临").repeated(20);  // 240 bytes
  file.write(text);
  // Closing writes the buffered text out before the tool opens the file by its name.
  file.close();

  // The text areas sit at 2 MB minus 8 KB and 4 KB: a 2 MB memory.
  SimulatorOptions options;
  options.chip.capacityCode = 4;
  SimulatorHost chip(options);
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  ToolSide tool(chip);
  tool.records.texts[1].fileName = file.fileName();
  // The same capacity code goes to the tool and the chip, so that both agree on where the memory
  // ends.
  tool.Send(kTextPage, 1, options.chip.capacityCode);
  EXPECT_EQ(tool.sinks.lastStatus(), "文本区2命令成功：请查看通信数据记录以获得更多信息");
  EXPECT_EQ(tool.records.texts[1].fileLength, static_cast<uint32_t>(text.size()));
  const auto stored = chip.Inspect([&](const ChipSimulator& s) {
    // The second text area, index 1, starts 4 KB below 2 MB: 0x200000 - 0x1000 = 0x1FF000.
    const auto bytes = s.state().externalMemory.bytes().subspan(0x1FF000, text.size());
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  });
  EXPECT_EQ(stored, text);
  const auto area = chip.Inspect([](const ChipSimulator& s) { return s.state().infoAreas; });
  // Stops the test on a missing area before at(10) is reached.
  ASSERT_TRUE(area.contains(10));
  EXPECT_EQ(area.at(10).top, 220);
  EXPECT_EQ(area.at(10).payload.size(), 33u);
}

}  // namespace
