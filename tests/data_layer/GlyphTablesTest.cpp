/*
 * Checks that the glyph tables form one gapless block, that wrong indexes give an empty span, and
 * that the drawings fit their boxes. Glyph returns a view into the block that GlyphTables returns,
 * so the tests can compare addresses as well as sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "data/GlyphTables.h"

namespace {

using osd::data::Glyph;
using osd::data::GlyphTables;
using osd::data::kGlyphSizes;
using osd::data::kGlyphsPerSize;

struct SizeShape {
  int points;
  int rowY;
  size_t glyphBytes;
};

// The byte count is points times the bytes per row, rounded up: 19 points need 3 bytes a row, so
// 19 x 3 = 57. One glyph of each size adds up to 815 bytes, and nine of each to 7335.
const SizeShape kShapes[] = {{19, 10, 57},   {22, 50, 66},   {24, 100, 72}, {28, 150, 112},
                             {32, 210, 128}, {36, 280, 180}, {40, 360, 200}};

TEST(GlyphTables, HoldSevenSizesOfNineGlyphsOneAfterAnother) {
  const std::span<const uint8_t> tables = GlyphTables();
  ASSERT_EQ(tables.size(), 7335u);
  ASSERT_EQ(kGlyphSizes.size(), std::size(kShapes));
  const uint8_t* next = tables.data();
  for (int size = 0; size < 7; ++size) {
    SCOPED_TRACE(kShapes[size].points);
    EXPECT_EQ(kGlyphSizes[size].points, kShapes[size].points);
    EXPECT_EQ(kGlyphSizes[size].rowY, kShapes[size].rowY);
    for (int glyph = 0; glyph < kGlyphsPerSize; ++glyph) {
      const std::span<const uint8_t> bytes = Glyph(size, glyph);
      // Comparing addresses catches a wrong offset even where the sizes are right.
      EXPECT_EQ(bytes.data(), next);
      EXPECT_EQ(bytes.size(), kShapes[size].glyphBytes);
      next += bytes.size();
    }
  }
  EXPECT_EQ(next, tables.data() + tables.size());
}

TEST(GlyphTables, RefuseIndexesOutsideTheTables) {
  EXPECT_TRUE(Glyph(-1, 0).empty());
  EXPECT_TRUE(Glyph(7, 0).empty());
  EXPECT_TRUE(Glyph(0, -1).empty());
  EXPECT_TRUE(Glyph(0, 9).empty());
}

// Every glyph is drawn inside its width, none is blank, and no size repeats a
// glyph (the two 2s of the 22-point size stand at opposite edges of their boxes).
TEST(GlyphTables, EveryGlyphIsDrawnWithinItsBoxAndDiffersFromItsNeighbours) {
  for (int size = 0; size < 7; ++size) {
    const int points = kGlyphSizes[size].points;
    const int rowBytes = (points + 7) / 8;
    // The mask covers the bits of a row's last byte beyond the width. For 19 points, 3 bits are
    // used and FF << 3 leaves F8; for 24 points the shift by 8 leaves 0 after the cast, so there
    // is nothing to test.
    const uint8_t spareBits = static_cast<uint8_t>(0xFF << (points - 8 * (rowBytes - 1)));
    std::set<std::vector<uint8_t>> distinct;
    for (int glyph = 0; glyph < kGlyphsPerSize; ++glyph) {
      SCOPED_TRACE(testing::Message() << points << " points, glyph " << glyph);
      const std::span<const uint8_t> bytes = Glyph(size, glyph);
      for (int row = 0; row < points; ++row)
        EXPECT_EQ(bytes[row * rowBytes + rowBytes - 1] & spareBits, 0) << row;
      EXPECT_TRUE(std::any_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte != 0; }));
      // The set drops duplicates, so two equal glyphs would leave fewer than nine entries.
      distinct.emplace(bytes.begin(), bytes.end());
    }
    EXPECT_EQ(distinct.size(), size_t{kGlyphsPerSize}) << points << " points";
  }
}

}  // namespace
