/*
 * Runs both demonstrations against a simulated chip and checks the composed screen, not the
 * frames. Each run clears the display through the same area command as the window and then sends
 * its glyphs or rows. The expected points come from the glyph tables or from the function that
 * drew the bitmap, so a wrong address, bit order or colour shows up as a wrong pixel.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "BitmapFiles.h"
#include "ToolOnSimulator.h"
#include "data/GlyphTables.h"
#include "demo/FullScreenPicture.h"
#include "demo/GlyphDemo.h"
#include "overlay/AreaCommands.h"
#include "sim/ScreenPicture.h"
#include "sim/SimulatorHost.h"

using namespace osd::demo;
using namespace osd::sim;

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

// The area command as the window's button runs it, clearing the whole screen.
ClearScreen ClearWith(osd::command::Bench& bench) {
  // Holds the bench by reference, so the bench has to outlive the returned function.
  return [&bench] { osd::overlay::SendClearDisplay(bench, {}); };
}

QImage Screen(const SimulatorHost& chip) {
  return chip.Inspect([](const ChipSimulator& s) { return ComposeScreen(s.state()); });
}

TEST(DemoOnSimulator, TheGlyphDemonstrationDrawsEachGlyphWhereItsFrameSays) {
  SimulatorHost chip;
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  ToolOnSimulator tool(chip);
  EXPECT_TRUE(RunGlyphDemo(tool.bench, {}, ClearWith(tool.bench)));
  EXPECT_EQ(tool.sinks.statuses.last(), "图形字体演示成功：请查看通信数据记录以获得更多信息");
  // The clear is one command more than the 63 glyphs.
  EXPECT_EQ(chip.CommandCount(), 1 + 63);
  EXPECT_FALSE(tool.link.IsOpen());

  // Glyph 0 of 19 points at (4, 10), glyph 8 of 40 points at (324, 360).
  const QImage screen = Screen(chip);
  struct Probe {
    int size, glyph, x, y;
  };
  // The smallest glyph of the first row and the last of the largest row. At 40 points a glyph,
  // number 8 starts at 8 * 40 + 4 = 324.
  for (const Probe p : {Probe{0, 0, 4, 10}, Probe{6, 8, 8 * 40 + 4, 360}}) {
    const int points = osd::data::kGlyphSizes[p.size].points;
    // The table's bytes are copied into a picture of the same size, whose pixel() then tells which
    // points have to be white.
    const PackedPicture glyph{points, points, [&] {
                                const auto bytes = osd::data::Glyph(p.size, p.glyph);
                                return std::vector<uint8_t>(bytes.begin(), bytes.end());
                              }()};
    for (int y = 0; y < points; ++y)
      for (int x = 0; x < points; ++x)
        ASSERT_EQ(screen.pixel(p.x + x, p.y + y) == kWhite, glyph.pixel(x, y)) << p.size << ": " << x << "," << y;
  }
}

TEST(DemoOnSimulator, TheFullScreenPictureLandsInDisplayMemoryPointForPoint) {
  SimulatorHost chip;
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  QTemporaryDir folder;
  const QString path = folder.filePath("screen.bmp");
  // The third term adds slanted lines, so points off the diagonal are tested too: (96, 1) and (12,
  // 279) are black as their sums are 97 and 291.
  const auto black = [](int x, int y) { return (y == 0 && x <= 9) || x == y || (x + y) % 97 == 0; };
  ASSERT_TRUE(WriteFileBytes(path, BitmapBytes({.width = 410, .height = 280, .black = black})));

  // Both colours run on one chip, so the second picture also has to clear away the first. The
  // count at the end covers both runs: 2 * 71 = 142.
  for (int colour : {0, 1}) {
    SCOPED_TRACE(colour);
    ToolOnSimulator tool(chip);
    // Queues the path that the file dialog of the scripted desktop will give.
    tool.desktop.files.push_back(path);
    const std::optional<QImage> picture = ChooseScreenPicture(tool.bench);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(SendScreenPicture(tool.bench, *picture, colour, true, ClearWith(tool.bench)));
    EXPECT_EQ(tool.sinks.statuses.last(), "图像演示成功：请查看通信数据记录以获得更多信息");

    // Foreground points show white, background ones black; the cleared rest
    // shows the video.
    const QImage screen = Screen(chip);
    const QRgb drawn = colour == 0 ? kWhite : kBlack;
    for (const QPoint p : {QPoint(0, 0), QPoint(9, 0), QPoint(10, 0), QPoint(11, 0), QPoint(96, 1), QPoint(277, 277),
                           QPoint(279, 279), QPoint(409, 276), QPoint(200, 279), QPoint(12, 279), QPoint(409, 279)})
      EXPECT_EQ(screen.pixel(p) == drawn, black(p.x(), p.y())) << p.x() << "," << p.y();
    // The first point right of the picture, the first below it and one far from both: the picture
    // must not spill over.
    for (const QPoint p : {QPoint(410, 0), QPoint(0, 280), QPoint(575, 511)})
      EXPECT_EQ(screen.pixel(p), qRgb(128, 128, 128)) << p.x() << "," << p.y();
  }
  EXPECT_EQ(chip.CommandCount(), 2 * (1 + 70));
}

}  // namespace
