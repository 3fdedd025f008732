/*
 * Sends the sample bitmaps through SendAnimation to a simulated chip and compares the record, the
 * chip's state and the composed screen with the samples. ToolSide copies the bitmaps into its own
 * folder and fills in the fields; SampleRows packs the original bitmaps again to get the expected
 * bytes. One test lets the run finish, the other withholds an answer to see where it stops.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "ToolOnSimulator.h"
#include "overlay/AnimationCommand.h"
#include "overlay/PixelRows.h"
#include "sim/ScreenPicture.h"
#include "sim/SimulatorHost.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::overlay;
using namespace osd::sim;

namespace {

using Bytes = std::vector<uint8_t>;

// The sample frames in a working folder of their own, and the tool's serial
// link to the simulator.
struct ToolSide : ToolOnSimulator {
  explicit ToolSide(const SimulatorHost& chip) : ToolOnSimulator(chip) {
    QDir(folder.path()).mkpath("动画");
    fields.appDirectory = folder.path() + "/";
    for (int k = 1; k <= kAnimationFrames; ++k) {
      QFile::copy(QString(OSD_SAMPLES "/animation/%1.bmp").arg(k), folder.filePath(QString("动画/%1.bmp").arg(k)));
      // Files count from 1 and rows from 0. The path is relative to appDirectory and written with
      // doubled backslashes, so the run also covers turning it into a path that opens here.
      fields.rows[k - 1] = {QString("\\\\动画\\\\%1.bmp").arg(k), "前景色"};
    }
    fields.left = fields.top = "10";
  }
  QTemporaryDir folder;
  AnimationFields fields;
};

// Gives the packed rows the chip should hold for frame k, read from the sample and not from
// ToolSide's copy.
Bytes SampleRows(int k) {
  return PackPixelRows(PointsOf(QImage(QString(OSD_SAMPLES "/animation/%1.bmp").arg(k))), 32, 32);
}

TEST(AnimationOnSimulator, SevenFramesThenTheControlRecordPlayTheSample) {
  SimulatorHost chip;
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  ToolSide tool(chip);
  EXPECT_TRUE(SendAnimation(tool.bench, tool.fields));
  EXPECT_EQ(tool.sinks.statuses, QStringList{"动画叠加命令成功：请查看通信数据记录以获得更多信息"});
  // Heading, eight records (seven frames and the control record) with a sent and a received line
  // each, and the blank line: 1 + 8 * 2 + 1 = 18.
  EXPECT_EQ(tool.sinks.lines.size(), 18);
  EXPECT_FALSE(tool.link.IsOpen());

  const AnimationState animation = chip.Inspect([](const ChipSimulator& s) { return s.state().animation; });
  for (int k = 1; k <= kAnimationFrames; ++k) {
    EXPECT_TRUE(animation.frames[k - 1].received) << k;
    EXPECT_EQ(animation.frames[k - 1].rows, SampleRows(k)) << k;
  }
  EXPECT_TRUE(animation.controlled && animation.enabled);
  EXPECT_EQ(animation.frameCount, 7);
  EXPECT_EQ(animation.speed, 2);
  EXPECT_EQ(QPoint(animation.x, animation.y), QPoint(10, 10));
  EXPECT_EQ(QSize(animation.width, animation.height), QSize(32, 32));

  // The screen shows the first frame in its box.
  const QImage screen = chip.Inspect([](const ChipSimulator& s) { return ComposeScreen(s.state()); });
  const PackedPicture first{32, 32, SampleRows(1)};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      ASSERT_EQ(screen.pixel(10 + x, 10 + y) == qRgb(255, 255, 255), first.pixel(x, y)) << x << "," << y;
}

TEST(AnimationOnSimulator, NoAnswerToTheThirdRecordEndsTheRunThere) {
  SimulatorOptions options;
  // Needed for chip.Frames() below, which checks every frame that arrived and not just the last.
  options.chip.keepFrames = true;
  options.faults.silentAt = 3;
  SimulatorHost chip(options);
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  ToolSide tool(chip);
  EXPECT_FALSE(SendAnimation(tool.bench, tool.fields));
  EXPECT_EQ(tool.sinks.statuses, QStringList{"动画叠加命令失败：接收响应失败"});
  // Heading, two records sent and answered, the third sent, the blank line.
  ASSERT_EQ(tool.sinks.lines.size(), 7);
  EXPECT_TRUE(tool.sinks.lines[5].startsWith("发送：55 AA 06 82 03 "));
  EXPECT_EQ(tool.sinks.lines[6], "");
  EXPECT_FALSE(tool.link.IsOpen());

  const auto frames = chip.Frames();
  ASSERT_EQ(frames.size(), 3u);
  // Byte 4 is the first after the two lead bytes, the code and the length; it carries the record's
  // number, counted from 1.
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(frames[k - 1][4], k);
  // The control record goes last, so a run that ends at record 3 must not have set it.
  EXPECT_FALSE(chip.Inspect([](const ChipSimulator& s) { return s.state().animation.controlled; }));
}

}  // namespace
