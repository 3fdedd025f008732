/*
 * Checks how a drawing becomes rows of bits, first from sources given as functions and then from
 * QImage pictures. A PointSource carries its size and a test for black; PackPixelRows asks it for
 * the wanted width and height, and PointsOf makes such a source from an image.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <utility>

#include "overlay/PixelRows.h"

using namespace osd::overlay;

namespace {

using Bytes = std::vector<uint8_t>;

// A source of sourceWidth x sourceHeight points whose listed points are black.
PointSource Points(int sourceWidth, int sourceHeight, std::set<std::pair<int, int>> black) {
  // The set is captured by copy, because the source outlives this call.
  return {sourceWidth, sourceHeight, [black](int x, int y) { return black.contains({x, y}); }};
}

PointSource AllBlack(int sourceWidth, int sourceHeight) {
  // Says black even outside its size, so zeros there must come from the packing's own bounds
  // check.
  return {sourceWidth, sourceHeight, [](int, int) { return true; }};
}

TEST(PackPixelRows, PacksRowsLeftmostPointInBitZero) {
  struct Case {
    const char* name;
    PointSource source;
    int width, height;
    Bytes rows;
  };
  // Point x goes to bit x % 8 of byte x / 8, and each row starts a new byte. At width 48, points
  // 7, 8 and 47 give 80 in byte 0, 01 in byte 1 and 80 in byte 5.
  const Case cases[] = {
      {"10 points, 0 and 9 black", Points(10, 1, {{0, 0}, {9, 0}}), 10, 1, {0x01, 0x02}},
      {"width 8 fills one byte", AllBlack(8, 1), 8, 1, {0xFF}},
      {"width 9 spills one bit, the spare bits 0", AllBlack(9, 1), 9, 1, {0xFF, 0x01}},
      {"width 48, two rows of six bytes",
       Points(48, 2, {{7, 0}, {8, 0}, {47, 0}, {40, 1}}),
       48,
       2,
       {0x80, 0x01, 0, 0, 0, 0x80, 0, 0, 0, 0, 0, 0x01}},
      {"points outside a smaller source are 0", AllBlack(4, 1), 10, 2, {0x0F, 0x00, 0x00, 0x00}},
      {"a larger source is cut at the top left", AllBlack(20, 20), 3, 2, {0x07, 0x07}},
      {"no points", AllBlack(4, 4), 0, 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PackPixelRows(c.source, c.width, c.height), c.rows);
  }
}

TEST(PackPixelRows, OnlyExactlyBlackPointsOfAPictureCount) {
  // A one-bit picture whose palette has white first, as in the sample frames.
  QImage mono(3, 1, QImage::Format_Mono);
  // Index 1 is black here, so points 0 and 2 give 05.
  mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  mono.setPixel(0, 0, 1);
  mono.setPixel(1, 0, 0);
  mono.setPixel(2, 0, 1);
  EXPECT_EQ(PackPixelRows(PointsOf(mono), 3, 1), Bytes{0x05});

  QImage colours(4, 1, QImage::Format_ARGB32);
  colours.setPixel(0, 0, qRgba(0, 0, 0, 255));
  colours.setPixel(1, 0, qRgba(1, 0, 0, 255));  // nearly black
  colours.setPixel(2, 0, qRgba(0, 0, 0, 0));    // black, transparent
  colours.setPixel(3, 0, qRgba(255, 255, 255, 255));
  // Alpha is ignored: the transparent black point counts, the nearly black one does not.
  EXPECT_EQ(PackPixelRows(PointsOf(colours), 4, 1), Bytes{0x05});
  EXPECT_EQ(PackPixelRows(PointsOf(QImage()), 8, 1), Bytes{0x00});
}

}  // namespace
