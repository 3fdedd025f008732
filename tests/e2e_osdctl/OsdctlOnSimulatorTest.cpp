/*
 * Runs the real osdctl program against a simulated chip behind a pseudo-terminal and compares exit
 * status, both output streams and what the chip received or holds in memory. Each test makes a
 * temporary folder and a simulator linked into it, and runs osdctl either in that folder, where
 * the chip is COM1, or with the path of its device. Results belong on standard output with status
 * 0. Failures of the line or the chip give 1 and refused input gives 2, with the message on
 * standard error.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BitmapFiles.h"
#include "ChipOnCom1.h"
#include "FontLibrary.h"
#include "Osdctl.h"
#include "sim/SimulatorHost.h"

using namespace osd::sim;

namespace {

// Copies length bytes from address out of one of the chip's two memories. The range is not
// checked, so address + length must lie within that memory.
QByteArray Held(const SimulatorHost& chip, bool external, uint32_t address, int length) {
  return chip.Inspect([&](const ChipSimulator& s) {
    const auto bytes = (external ? s.state().externalMemory : s.state().internalMemory).bytes();
    return QByteArray(reinterpret_cast<const char*>(bytes.data() + address), length);
  });
}

// Each line ends with a newline, the last one included: {"a", "b"} becomes "a\nb\n", as osdctl
// prints it.
QString Lines(const QStringList& lines) { return lines.join('\n') + '\n'; }

const QString kStringDone = "字符叠加命令成功：请查看通信数据记录以获得更多信息";

// The port is printed as it was given or found: COM1 when the folder is searched, the device's
// path when that was named. The probes do not count as commands, so the count stays 0.
TEST(OsdctlOnSimulator, SearchPrintsPortRateAndMemorySize) {
  QTemporaryDir folder;
  SimulatorHost chip(Chip(folder));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();

  const Ran everywhere = Osdctl({"search"}, folder.path());
  EXPECT_EQ(everywhere.status, 0) << everywhere.err.toStdString();
  EXPECT_EQ(everywhere.out, "COM1 115200 外部1M字节\n");
  EXPECT_EQ(everywhere.err, "");

  const Ran atOneRate = Osdctl({"--port", chip.devicePath(), "--baud", kRateText, "search"});
  EXPECT_EQ(atOneRate.out, chip.devicePath() + " 115200 外部1M字节\n");
  EXPECT_EQ(chip.CommandCount(), 0);
}

TEST(OsdctlOnSimulator, StringSendAndVersionReportAsTheWindowDoes) {
  QTemporaryDir folder;
  SimulatorHost chip(Chip(folder));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();

  const Ran string = Osdctl({"--port", "COM1", "--baud", kRateText, "string", "你好", "--color", "3"}, folder.path());
  EXPECT_EQ(string.status, 0) << string.err.toStdString();
  EXPECT_EQ(string.out, kStringDone + "\n");
  const std::vector<uint8_t> frame = chip.LastFrame();
  // 14 bytes before the text, 4 bytes of text and 1 after it make 19. The text is two Chinese
  // characters of two bytes each in GBK; in UTF-8 they would take 6 and the frame would be longer.
  ASSERT_EQ(frame.size(), 19u);
  EXPECT_EQ(frame[2], 0x08);
  EXPECT_EQ(frame[4], 0xD3);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&frame[14]), 4), QByteArray("\xC4\xE3\xBA\xC3"));  // GBK

  const Ran send = Osdctl({"--port", chip.devicePath(), "--baud", kRateText, "send", "1", "00"});
  EXPECT_EQ(send.status, 0) << send.err.toStdString();
  const QStringList sent = send.out.split('\n');
  // Two printed lines and the empty piece after the last newline.
  ASSERT_EQ(sent.size(), 3);
  EXPECT_TRUE(sent[0].startsWith("接收：55 AA 01 01 ")) << sent[0].toStdString();
  EXPECT_EQ(sent[1], "自定义命令成功：请查看通信数据记录以获得更多信息");

  const Ran recorded = Osdctl({"--record", "--port", chip.devicePath(), "--baud", kRateText, "send", "1", "00"});
  // With --record the same answer and result are framed by the command's title, the bytes sent and
  // an empty line. The expected text reuses the lines of the run before, so the chip must answer
  // both runs alike.
  EXPECT_EQ(recorded.out, Lines({"【自定义命令】", "发送：55 AA 01 01 00 02 ", sent[0], "", sent[1]}));

  const Ran version = Osdctl({"--port", chip.devicePath(), "--baud", kRateText, "version"});
  EXPECT_EQ(version.out, "OSDSIM V1.00\n");
}

// Compares the memories with the files byte by byte, so a success message alone is not enough. The
// library goes to the external memory; the program goes to the internal one.
TEST(OsdctlOnSimulator, FontLibraryAndProgramLandInTheChipsMemories) {
  QTemporaryDir folder;
  SimulatorHost chip(Chip(folder));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  const QByteArray library = FontLibrary(20000);
  const QString font = folder.filePath("lib.font");
  ASSERT_TRUE(WriteFileBytes(font, library));

  // The memory size comes from the search's probe on the given port and rate.
  const Ran external = Osdctl({"--port", chip.devicePath(), "--baud", kRateText, "font", "external", font});
  EXPECT_EQ(external.status, 0) << external.err.toStdString();
  EXPECT_EQ(external.out, "字库下载命令成功：请查看通信数据记录以获得更多信息\n");
  EXPECT_EQ(external.err, "") << "no progress when standard error is no terminal";
  EXPECT_EQ(Held(chip, true, 0, library.size()), library);

  ASSERT_TRUE(WriteFileBytes(folder.filePath("cmd.txt"), "55 AA 01 01 01 03 00\r\n"));
  const Ran program = Osdctl({"--port", "COM1", "program", "cmd.txt"}, folder.path());
  EXPECT_EQ(program.status, 0) << program.err.toStdString();
  EXPECT_EQ(program.out, "下载静态命令成功\n");
  QFile cfg(folder.filePath("User.cfg"));
  ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
  // The program command leaves User.cfg beside its input, and the chip must hold exactly these
  // 16384 bytes from address 0.
  EXPECT_EQ(Held(chip, false, 0, 16384), cfg.readAll());
}

// Three ways to fail with status 1: a chip that takes a command but stays silent, a device that
// does not exist, and a search that finds nothing.
TEST(OsdctlOnSimulator, AChipOrLineThatFailsExitsOneWithTheWindowsMessage) {
  QTemporaryDir folder;
  SimulatorOptions options = Chip(folder);
  options.faults.silentAt = Faults::kEvery;
  SimulatorHost chip(options);
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();

  const Ran silent = Osdctl({"--port", chip.devicePath(), "--baud", kRateText, "string", "abc"});
  EXPECT_EQ(silent.status, 1);
  EXPECT_EQ(silent.out, "");
  EXPECT_EQ(silent.err, "字符叠加命令失败：接收响应失败\n");

  const Ran missing = Osdctl({"--port", folder.filePath("no-such-device"), "--baud", "9600", "version"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.startsWith("通信失败：请检查串口是否存在或被其他程序占用\n")) << missing.err.toStdString();

  const Ran notFound = Osdctl({"--port", "COM1", "--baud", "9600", "search"}, folder.path());
  EXPECT_EQ(notFound.status, 1);
  EXPECT_EQ(notFound.err, "搜索失败：请检查产品是否正确连接到计算机串口\n");
}

TEST(OsdctlOnSimulator, RefusedInputsExitTwoAndSendNothing) {
  QTemporaryDir folder;
  SimulatorHost chip(Chip(folder));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  // Serves several cases: too large for a picture of at most 48 by 48 pixels, not the format of a
  // full screen, and no font library either.
  ASSERT_TRUE(WriteFileBytes(folder.filePath("small.bmp"), BitmapBytes({.width = 400, .height = 240})));
  struct Case {
    QStringList arguments;
    QString err;
  };
  const Case cases[] = {
      {{"string", "a", "--size", "9"}, "osdctl: --size takes a number from 0 to 3, not \"9\"\nTry \"osdctl --help\".\n"},
      {{"string", ""}, "字符叠加命令失败：待叠加字符串不能为空\n"},
      {{"string", "a", "--rect", "10,10,600,502"}, "字符叠加命令失败：请输入合法的坐标数值\n"},
      {{"clear", "--rect", "0,0,575,x"}, "清除显示命令失败：请输入合法的坐标数值\n"},
      {{"picture", "missing.bmp"}, "图象叠加命令失败：打开图像文件失败\n"},
      {{"picture", "small.bmp"}, "图象叠加命令失败：图像文件必须是宽和高均不大于48像素的单色位图\n"},
      {{"screen", "small.bmp"}, "图像演示失败：全屏图形文件格式错误\n"},
      {{"program", "missing.txt"}, "生成静态命令失败：打开命令文件失败\n"},
      {{"font", "external", "missing.font"}, "字库下载失败：打开字库文件失败\n"},
      {{"--baud", "38400", "font", "internal", "small.bmp"}, "字库下载失败：通信速率至少要设置为57600bps以减少下载时间\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    QStringList arguments{"--port", "COM1", "--baud", kRateText};
    // A case's own arguments follow the common ones, so its --baud 38400 comes later than the
    // first rate and is the one that counts.
    const Ran ran = Osdctl(arguments + c.arguments, folder.path());
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, c.err);
  }
  EXPECT_EQ(chip.CommandCount(), 0);
  // A refused program command must not leave a generated file behind either.
  EXPECT_FALSE(QFile::exists(folder.filePath("User.cfg")));
}

}  // namespace
