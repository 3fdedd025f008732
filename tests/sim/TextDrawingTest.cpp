// How the simulator lays out and colours the text of a string command.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "SimTestFrames.h"
#include "sim/TextDrawing.h"

using namespace osd::sim;

namespace {

using Bytes = std::vector<uint8_t>;
using Point = std::pair<int, int>;
using Points = std::set<Point>;

// A string frame's payload: attributes, spacing, the box, the text.
Bytes StringPayload(uint8_t attributes, uint8_t spacing, int left, int top, int right, int bottom, const Bytes& text) {
  Bytes p{attributes, spacing};
  for (int v : {left, top, right, bottom}) p.insert(p.end(), {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
  p.insert(p.end(), text.begin(), text.end());
  return p;
}

Points PointsOf(const ChipSimulator& chip, Plane plane) {
  Points set;
  for (int y = 0; y < DisplayPlanes::kHeight; ++y)
    for (int x = 0; x < DisplayPlanes::kWidth; ++x)
      if (chip.state().display.pixel(plane, x, y)) set.insert({x, y});
  return set;
}

// The text drawn on a fresh chip, as its foreground points.
Points Drawn(uint8_t attributes, uint8_t spacing, int left, int top, int right, int bottom, const Bytes& text,
             Plane plane = Plane::Foreground) {
  ChipSimulator chip;
  EXPECT_EQ(Send(chip, 0x08, StringPayload(attributes, spacing, left, top, right, bottom, text)),
            Acknowledgement(0x08, 1));
  return PointsOf(chip, plane);
}

int RightMost(const Points& points) {
  int x = -1;
  for (auto [px, py] : points) x = std::max(x, px);
  return x;
}
int BottomMost(const Points& points) {
  int y = -1;
  for (auto [px, py] : points) y = std::max(y, py);
  return y;
}

TEST(TextDrawing, SpacingIsTheGapInPointsBetweenCharactersAndLines) {
  const Bytes twoLetters = {'H', 'H'};
  EXPECT_EQ(RightMost(Drawn(0x00, 0x0F, 0, 0, 575, 511, twoLetters)) -
                RightMost(Drawn(0x00, 0x00, 0, 0, 575, 511, twoLetters)),
            15);
  // A box one letter wide: wrapping puts the second letter a line lower.
  EXPECT_EQ(
      BottomMost(Drawn(0x80, 0xF0, 0, 0, 9, 511, twoLetters)) - BottomMost(Drawn(0x80, 0x00, 0, 0, 9, 511, twoLetters)),
      15);
  // Magnified letters keep the same gap.
  EXPECT_EQ(RightMost(Drawn(0x30, 0x0F, 0, 0, 575, 511, twoLetters)) -
                RightMost(Drawn(0x30, 0x00, 0, 0, 575, 511, twoLetters)),
            15);
}

TEST(TextDrawing, ALinesWidthIsTheCellsItDrawsAndTheGapsBetween) {
  // 'A', a control character, 你, 'B', doubled, 3 points apart: in colour
  // mode 4 the ground fills each cell.
  const Bytes text = {'A', 0x01, 0xC4, 0xE3, 'B', 0xC4};
  const TextStyle style{0x14, 0x03};
  DisplayPlanes display;
  DrawTextLine(display, text, style, 10, 0);
  int right = -1;
  for (int x = 0; x < DisplayPlanes::kWidth; ++x)
    if (display.pixel(Plane::Foreground, x, 0) || display.pixel(Plane::Background, x, 0)) right = x;
  EXPECT_EQ(TextLineWidth(text, style), 16 + 3 + 32 + 3 + 16) << "the half code at the end is dropped";
  EXPECT_EQ(right + 1 - 10, TextLineWidth(text, style));
}

TEST(TextDrawing, AlignCentresEachLineInTheBox) {
  const Bytes letter = {'H'};
  const Points left = Drawn(0x00, 0x00, 100, 0, 199, 511, letter);
  const Points centred = Drawn(0x40, 0x00, 100, 0, 199, 511, letter);
  EXPECT_LT(RightMost(left), 108);
  EXPECT_EQ(RightMost(centred) - RightMost(left), (100 - 8) / 2);
}

TEST(TextDrawing, WhatFitsNoLineIsSkippedAndTheRestStillDrawn) {
  // A 10-point box holds no 16-point character but holds a letter.
  const Points drawn = Drawn(0x80, 0x00, 0, 0, 9, 511, {0xD6, 0xD0, 'H'});
  EXPECT_FALSE(drawn.empty());
  EXPECT_LE(RightMost(drawn), 9);
  EXPECT_LT(BottomMost(drawn), 16);  // on the first line
}

TEST(TextDrawing, AnUnassignedCodeKeepsItsCellSoTheNextCharacterStaysInPlace) {
  // 0x81 0x7F is no GBK character; "啊" (B0 A1) is. Either way 'H' follows one cell on.
  auto letterCell = [](const Points& points) {
    Points cell;
    for (auto p : points)
      if (p.first >= 16) cell.insert(p);
    return cell;
  };
  const Points afterUnassigned = letterCell(Drawn(0x00, 0x00, 0, 0, 575, 511, {0x81, 0x7F, 'H'}));
  EXPECT_FALSE(afterUnassigned.empty());
  EXPECT_EQ(afterUnassigned, letterCell(Drawn(0x00, 0x00, 0, 0, 575, 511, {0xB0, 0xA1, 'H'})));
}

TEST(TextDrawing, EightColourModesDrawGlyphEdgeAndGround) {
  // 'H' in its 8 x 16 cell at (100, 100).
  const Points glyph = Drawn(0x00, 0x00, 100, 100, 575, 511, {'H'});
  ASSERT_FALSE(glyph.empty());
  Points edge, ground;
  for (int y = 99; y <= 116; ++y)
    for (int x = 99; x <= 108; ++x) {
      if (glyph.count({x, y})) continue;
      const bool inCell = x >= 100 && x < 108 && y >= 100 && y < 116;
      if (inCell) ground.insert({x, y});
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (glyph.count({x + dx, y + dy})) edge.insert({x, y});
    }
  const Points none;
  struct Case {
    uint8_t mode;
    const Points& fore;
    const Points& back;
  };
  const Case cases[] = {{0, glyph, none},   {1, none, glyph},   {2, glyph, edge}, {3, edge, glyph},
                        {4, glyph, ground}, {5, ground, glyph}, {6, none, edge},  {7, edge, none}};
  for (const Case& c : cases) {
    EXPECT_EQ(Drawn(c.mode, 0x00, 100, 100, 575, 511, {'H'}), c.fore) << int(c.mode);
    EXPECT_EQ(Drawn(c.mode, 0x00, 100, 100, 575, 511, {'H'}, Plane::Background), c.back) << int(c.mode);
  }
}

}  // namespace
