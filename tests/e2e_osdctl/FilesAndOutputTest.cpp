// Hostile files and broken output: a file osdctl refuses sends not one byte,
// whatever it would have had to probe first, and output that cannot be
// written never passes for a success.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtEndian>
#include <functional>

#include "BitmapFiles.h"
#include "ChipOnCom1.h"
#include "FontLibrary.h"
#include "Osdctl.h"
#include "sim/SimulatorHost.h"

using namespace osd::sim;

namespace {

QByteArray WithHeight(QByteArray bytes, int32_t height) {
  qToLittleEndian<int32_t>(height, bytes.data() + 22);
  return bytes;
}

TEST(OsdctlFiles, CutPicturesAreRefusedTheSameWayEveryRunWithNothingSent) {
  QTemporaryDir folder;
  SimulatorHost chip(Chip(folder));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  const QByteArray picture = BitmapBytes({.width = 40, .height = 40});
  const QByteArray screen = BitmapBytes({.width = 410, .height = 280});
  const QString pictureFormat = "图象叠加命令失败：图象文件格式错误或非单色位图\n";
  const QString screenFormat = "图像演示失败：全屏图形文件格式错误\n";
  struct Case {
    const char* name;
    QString command;
    QByteArray bytes;
    QString err;
  };
  const Case cases[] = {
      {"picture cut in its rows", "picture", picture.left(120), pictureFormat},
      {"picture cut in its palette", "picture", picture.left(58), pictureFormat},
      {"picture one byte short", "picture", picture.chopped(1), pictureFormat},
      {"picture higher than its rows", "picture", WithHeight(BitmapBytes({.width = 40, .height = 20}), 40),
       pictureFormat},
      {"picture cut in its head", "picture", picture.left(40),
       "图象叠加命令失败：图像文件必须是宽和高均不大于48像素的单色位图\n"},
      {"screen cut in its rows", "screen", screen.left(screen.size() / 2), screenFormat},
      {"screen higher than its rows", "screen", WithHeight(BitmapBytes({.width = 410, .height = 240}), 280),
       screenFormat},
      {"screen cut in its head", "screen", screen.left(60), screenFormat},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteFileBytes(folder.filePath("cut.bmp"), c.bytes));
    for (int run = 0; run < 3; ++run) {
      const Ran ran = Osdctl({"--port", "COM1", "--baud", kRateText, c.command, "cut.bmp"}, folder.path());
      EXPECT_EQ(ran.status, 2);
      EXPECT_EQ(ran.out, "");
      EXPECT_EQ(ran.err, c.err);
    }
  }
  // Whole, but with more rows than a frame carries: refused with that limit,
  // before the chip is searched for.
  ASSERT_TRUE(WriteFileBytes(folder.filePath("48.bmp"), BitmapBytes({.width = 48, .height = 48})));
  const Ran tooLarge = Osdctl({"picture", "48.bmp"}, folder.path());
  EXPECT_EQ(tooLarge.status, 2);
  EXPECT_TRUE(tooLarge.err.startsWith("图象叠加命令失败：图像数据超过248字节")) << tooLarge.err.toStdString();
  EXPECT_EQ(chip.BytesTaken(), 0);
}

// The external download needs the memory size, which only the chip can tell:
// the file is looked at before the chip is asked.
TEST(OsdctlFiles, AFontLibraryIsCheckedBeforeTheChipIsProbed) {
  QTemporaryDir folder;
  SimulatorHost chip(Chip(folder));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  QByteArray badHeader = FontLibrary(8192);
  badHeader[1] = 'o';
  ASSERT_TRUE(WriteFileBytes(folder.filePath("bad.font"), badHeader));
  ASSERT_TRUE(WriteFileBytes(folder.filePath("short.font"), FontLibrary(4095)));
  struct Case {
    QStringList arguments;
    QString err;
  };
  const QString& rate = kRateText;
  const Case cases[] = {
      {{"--port", "COM1", "--baud", rate, "font", "external", "missing.font"}, "字库下载失败：打开字库文件失败\n"},
      {{"--port", "COM1", "--baud", rate, "font", "external", "bad.font"}, "字库下载失败：无效的字库文件\n"},
      {{"--port", "COM1", "font", "external", "short.font"}, "字库下载失败：无效的字库文件\n"},
      {{"font", "external", "bad.font"}, "字库下载失败：无效的字库文件\n"},
      {{"--port", "COM1", "font", "internal", "missing.font"}, "字库下载失败：打开字库文件失败\n"},
      {{"--port", "COM1", "--baud", "38400", "font", "external", "bad.font"},
       "字库下载失败：通信速率至少要设置为57600bps以减少下载时间\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Ran ran = Osdctl(c.arguments, folder.path());
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err, c.err);
  }
  EXPECT_EQ(chip.BytesTaken(), 0);

  // A good library still goes: probed, checked against the memory, sent.
  ASSERT_TRUE(WriteFileBytes(folder.filePath("good.font"), FontLibrary(4096)));
  const Ran good = Osdctl({"--port", "COM1", "--baud", rate, "font", "external", "good.font"}, folder.path());
  EXPECT_EQ(good.status, 0) << good.err.toStdString();
}

Ran WithOutput(const QStringList& arguments, const std::function<void(QProcess&)>& redirect) {
  QProcess process;
  redirect(process);
  Start(process, arguments);
  return Finished(process);
}

TEST(OsdctlOutput, OutputThatCannotBeWrittenIsNoSuccess) {
  QTemporaryDir folder;
  SimulatorHost chip(Chip(folder));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  const QStringList version{"--port", chip.devicePath(), "--baud", kRateText, "version"};
  const auto toFull = [](QProcess& p) { p.setStandardOutputFile("/dev/full"); };

  const Ran full = WithOutput(version, toFull);
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "osdctl: writing standard output failed: No space left on device\n");
  const Ran ownVersion = WithOutput({"--version"}, toFull);
  EXPECT_EQ(ownVersion.status, 1);
  const Ran help = WithOutput({"--help"}, toFull);
  EXPECT_EQ(help.status, 1);

  // A closed standard output: the port must not take its place, and the
  // result that could not be printed is a failure.
  QProcess closed;
  closed.start("/bin/sh", {"-c", "exec \"$0\" \"$@\" >&-", OSDCTL_PROGRAM, "--port", chip.devicePath(), "--baud",
                           kRateText, "version"});
  const Ran ran = Finished(closed);
  EXPECT_EQ(ran.status, 1);
  EXPECT_EQ(ran.err, "osdctl: writing standard output failed: Bad file descriptor\n");
  const int versions = chip.CommandCount();
  EXPECT_EQ(versions, 2) << "each run read the version and sent nothing else";

  // A failure already says so: its status stands.
  const Ran refused = WithOutput({"--baud", "7", "version"}, toFull);
  EXPECT_EQ(refused.status, 2);
  // Nothing to print is no failure.
  EXPECT_EQ(WithOutput({"--port", chip.devicePath(), "--baud", kRateText, "version"},
                       [](QProcess& p) { p.setStandardOutputFile(QProcess::nullDevice()); })
                .status,
            0);
}

}  // namespace
