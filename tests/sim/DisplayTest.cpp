#include <gtest/gtest.h>

#include <utility>

#include "SimTestFrames.h"
#include "sim/ScreenPicture.h"

using namespace osd::link;
using namespace osd::sim;

namespace {

using Bytes = std::vector<uint8_t>;
using Point = std::pair<int, int>;

class DisplayTest : public ::testing::Test {
 protected:
  ChipSimulator chip;

  void Run(uint8_t code, const Bytes& payload) { ASSERT_EQ(Send(chip, code, payload), Acknowledgement(code, 1)); }
  bool Fore(int x, int y) const { return chip.state().display.pixel(Plane::Foreground, x, y); }
  bool Back(int x, int y) const { return chip.state().display.pixel(Plane::Background, x, y); }
  void ExpectFore(std::initializer_list<Point> on, std::initializer_list<Point> off) const {
    for (auto [x, y] : on) EXPECT_TRUE(Fore(x, y)) << x << "," << y;
    for (auto [x, y] : off) EXPECT_FALSE(Fore(x, y)) << x << "," << y;
  }
  // Bounding box of the foreground points.
  std::pair<Point, Point> ForeExtent() const {
    Point low{9999, 9999}, high{-1, -1};
    for (int y = 0; y < DisplayPlanes::kHeight; ++y)
      for (int x = 0; x < DisplayPlanes::kWidth; ++x)
        if (Fore(x, y)) {
          low = {std::min(low.first, x), std::min(low.second, y)};
          high = {std::max(high.first, x), std::max(high.second, y)};
        }
    return {low, high};
  }
};

TEST_F(DisplayTest, ClearAndFillWorkOnTheirPlanesWithCornersInAnyOrder) {
  Run(0x0A, {0x30, 0, 0, 0, 0, 0x02, 0x3F, 0x01, 0xFF});  // fill both, whole screen
  Run(0x0A, {0x01, 0, 20, 0, 20, 0, 10, 0, 10});          // clear foreground, right-to-left corners
  ExpectFore({{9, 9}, {21, 21}, {575, 511}}, {{10, 10}, {15, 15}, {20, 20}});
  EXPECT_TRUE(Back(15, 15));
  Run(0x0A, {0x02, 0, 0, 0, 0, 0x02, 0x3F, 0x01, 0xFF});
  EXPECT_EQ(chip.state().display.CountSet(Plane::Background), 0);
}

TEST_F(DisplayTest, LinesGrowDownOrRightByTheirWidth) {
  Run(0x0B, {0x04, 0, 10, 0, 20, 0, 100});  // horizontal, 2 points, foreground
  ExpectFore({{10, 20}, {109, 21}}, {{9, 20}, {110, 20}, {10, 22}, {10, 19}});
  Run(0x0B, {0x87, 0, 5, 0, 5, 0, 3});  // vertical, 3 points, background
  for (int x = 5; x <= 7; ++x)
    for (int y = 5; y <= 7; ++y) EXPECT_TRUE(Back(x, y));
  EXPECT_FALSE(Back(8, 5));
  EXPECT_FALSE(Back(5, 8));
}

TEST_F(DisplayTest, CircleRingInsideAndDeletion) {
  Run(0x05, {0x80, 0, 100, 0, 100, 10});  // draw, 1 point wide
  ExpectFore({{110, 100}, {90, 100}, {100, 110}, {100, 90}}, {{100, 100}, {111, 100}, {109, 100}});
  Run(0x05, {0xC0, 0, 100, 0, 100, 10});  // fill the inside
  ExpectFore({{100, 100}, {109, 100}, {110, 100}}, {{111, 100}});
  Run(0x05, {0x00, 0, 100, 0, 100, 10});  // delete the ring
  ExpectFore({{100, 100}, {109, 100}}, {{110, 100}});
  Run(0x05, {0x40, 0, 100, 0, 100, 10});  // clear the inside
  EXPECT_EQ(chip.state().display.CountSet(Plane::Foreground), 0);
}

TEST_F(DisplayTest, CircleWidthsGrowInwardAndTheInsideIsWhatTheRingEncloses) {
  Run(0x05, {0x84, 0, 100, 0, 100, 10});  // draw, 3 points wide
  ExpectFore({{110, 100}, {108, 100}, {100, 92}}, {{111, 100}, {107, 100}, {100, 100}});
  Run(0x05, {0x40, 0, 100, 0, 100, 10});  // clear the inside of a 1-point ring: the ring's inner points go
  ExpectFore({{110, 100}}, {{108, 100}, {109, 100}});
  Run(0x05, {0xC5, 0, 200, 0, 100, 10});  // fill inside a 3-point ring, in the background
  EXPECT_TRUE(Back(207, 100));
  EXPECT_FALSE(Back(208, 100));
  EXPECT_FALSE(Fore(200, 100));
}

TEST_F(DisplayTest, PictureRowsWithDoublingAndAnEdge) {
  // One row of 10 points, points 0 and 9 black: 01 02.
  Run(0x09, {0x10, 0, 20, 0, 30, 10, 1, 0x01, 0x02});
  ExpectFore({{20, 30}, {21, 31}, {38, 30}, {39, 31}}, {{22, 30}, {37, 30}, {40, 30}, {20, 32}});
  // One point in "foreground with a background edge".
  Run(0x09, {0x02, 0, 50, 0, 50, 1, 1, 0x01});
  EXPECT_TRUE(Fore(50, 50));
  EXPECT_TRUE(Back(49, 49));
  EXPECT_TRUE(Back(51, 51));
  EXPECT_FALSE(Back(50, 50));
  EXPECT_FALSE(Back(52, 50));
}

TEST_F(DisplayTest, DisplayMemoryRunsAndGapsFollowTheRowLayout) {
  // Runs of 2 bytes with a gap of 70: the first two bytes of rows 1 and 2.
  Run(0x0C, {0x00, 2, 70, 0x00, 72, 0xFF, 0xFF, 0x0F, 0x01});
  ExpectFore({{0, 1}, {15, 1}, {0, 2}, {3, 2}, {8, 2}}, {{16, 1}, {4, 2}, {9, 2}, {0, 3}, {0, 0}});
  // Bytes beyond the plane's end are dropped.
  Run(0x0C, {0x00, 72, 0, 0x8F, 0xFF, 0xAA, 0xBB});
  EXPECT_EQ(chip.state().display.byteAt(Plane::Foreground, DisplayPlanes::kPlaneBytes - 1), 0xAA);
}

TEST_F(DisplayTest, DisplayMemoryCombineModes) {
  const std::pair<uint8_t, uint8_t> cases[] = {{0x00, 0x3C}, {0x40, 0x30}, {0x80, 0xCC}, {0xC0, 0xFC}};
  for (auto [mode, expected] : cases) {
    ChipSimulator fresh;
    Send(fresh, 0x0C, {0x01, 1, 0, 0, 10, 0xF0});  // background byte 10 = F0
    EXPECT_EQ(Send(fresh, 0x0C, {static_cast<uint8_t>(mode | 1), 1, 0, 0, 10, 0x3C}), Acknowledgement(0x0C, 1));
    EXPECT_EQ(fresh.state().display.byteAt(Plane::Background, 10), expected) << int(mode);
  }
}

TEST_F(DisplayTest, StringIsDrawnAtItsSizeAndMagnification) {
  const Bytes text = {0xBA, 0xBA, 'A'};  // a Chinese character and a letter
  Run(0x08, Join({0x00, 0x00, 0, 10, 0, 20, 0x02, 0x3F, 0x01, 0xFF}, text));
  auto [low, high] = ForeExtent();
  EXPECT_GE(low.first, 10);
  EXPECT_GE(low.second, 20);
  EXPECT_LE(high.first, 10 + 16 + 8 - 1);
  EXPECT_LE(high.second, 20 + 16 - 1);
  EXPECT_GT(high.first, 10 + 16);  // the letter stands after the character

  ChipSimulator big;
  Send(big, 0x08, Join({0x18, 0x00, 0, 10, 0, 20, 0x02, 0x3F, 0x01, 0xFF}, text));  // 24 dots, twice
  int rows = 0;
  for (int y = 0; y < DisplayPlanes::kHeight; ++y)
    for (int x = 0; x < DisplayPlanes::kWidth; ++x)
      if (big.state().display.pixel(Plane::Foreground, x, y)) {
        rows = std::max(rows, y - 20 + 1);
        break;
      }
  EXPECT_GT(rows, 24);
  EXPECT_LE(rows, 48);
}

TEST_F(DisplayTest, StringWrapsOrDropsWhatDoesNotFit) {
  const Bytes twoCharacters = {0xBA, 0xBA, 0xD7, 0xD6};
  // A box 20 points wide holds one 16-dot character a line.
  Run(0x08, Join({0x80, 0x40, 0, 0, 0, 0, 0, 19, 0, 60}, twoCharacters));
  EXPECT_GT(ForeExtent().second.second, 16);  // wrapped onto a second line 4 points down
  ChipSimulator unwrapped;
  Send(unwrapped, 0x08, Join({0x00, 0x40, 0, 0, 0, 0, 0, 19, 0, 60}, twoCharacters));
  for (int x = 0; x < DisplayPlanes::kWidth; ++x) EXPECT_FALSE(unwrapped.state().display.pixel(Plane::Foreground, x, 25));
}

TEST(ScreenPictureTest, OverlaysAreDrawnOverTheDisplayAndTheOverlaySwitchHidesAll) {
  ChipSimulator chip;
  Send(chip, 0x0A, {0x20, 0, 0, 0, 0, 0, 9, 0, 9});  // background block 0..9
  Send(chip, 0x07, {0, 0x80, 0, 0, 0, 0, 100, 0, 100, 0, 8, 0, 1, 0xFF});  // cursor: 8-point bar
  QImage screen = ComposeScreen(chip.state());
  EXPECT_EQ(screen.pixel(5, 5), qRgb(0, 0, 0));
  EXPECT_EQ(screen.pixel(107, 100), qRgb(255, 255, 255));
  EXPECT_EQ(screen.pixel(108, 100), qRgb(128, 128, 128));
  EXPECT_EQ(chip.state().display.pixel(Plane::Foreground, 107, 100), false);  // not in display memory

  // The date area shows the chip's clock in its rectangle.
  Send(chip, 0x03, {15, 12, 31, 23, 59, 58});
  Send(chip, 0x04, {0x00, 0x80, 0x80, 0x91, 0x22, 0x01, 0xA6, 0x00, 0x0A, 0x02, 0x36, 0x00, 0x2C, 0, 0, 0, 0, 0,
                    0, 0, 0, 0x08, 'x', 'x', '/', 'x', 'x', '/', 'x', 'x', 0, 0, 0});
  screen = ComposeScreen(chip.state());
  int white = 0;
  for (int y = 10; y <= 44; ++y)
    for (int x = 422; x <= 566; ++x) white += screen.pixel(x, y) == qRgb(255, 255, 255);
  EXPECT_GT(white, 50);

  Send(chip, 0x02, {0x00, 0x88, 0x88});  // overlay off
  screen = ComposeScreen(chip.state());
  EXPECT_EQ(screen.pixel(5, 5), qRgb(128, 128, 128));
  EXPECT_EQ(screen.pixel(107, 100), qRgb(128, 128, 128));
}

TEST(ScreenPictureTest, TheAnimationShowsItsFirstFrameWhileShownAndTheCursorKeepsItsBitmap) {
  const QRgb video = qRgb(128, 128, 128), white = qRgb(255, 255, 255);
  ChipSimulator chip;
  Send(chip, 0x06, {0x01, 0x00, 0xFF, 0x00});  // frame 1 of 8 x 2: the top row
  Send(chip, 0x06, {0x02, 0x00, 0xFF, 0xFF});  // frame 2: all
  EXPECT_EQ(ComposeScreen(chip.state()).pixel(20, 30), video) << "no control record yet";

  // Shown, two frames, doubled, at (20, 30), 8 x 2.
  Send(chip, 0x06, {0x00, 0x80, 0x02, 0x10, 0x00, 0, 20, 0, 30, 8, 2});
  QImage screen = ComposeScreen(chip.state());
  EXPECT_EQ(screen.pixel(20, 30), white);
  EXPECT_EQ(screen.pixel(35, 31), white);
  EXPECT_EQ(screen.pixel(36, 30), video);
  EXPECT_EQ(screen.pixel(20, 32), video);
  EXPECT_EQ(chip.state().display.CountSet(Plane::Foreground), 0);
  Send(chip, 0x06, {0x00, 0x00, 0x02, 0x10, 0x00, 0, 20, 0, 30, 8, 2});  // hidden
  EXPECT_EQ(ComposeScreen(chip.state()).pixel(20, 30), video);

  Send(chip, 0x07, {0, 0x80, 0, 0, 0, 0, 100, 0, 100, 0, 8, 0, 1, 0x0F});  // on, 4 points
  EXPECT_EQ(ComposeScreen(chip.state()).pixel(103, 100), white);
  Send(chip, 0x07, {0, 0x00, 0, 0, 0, 0, 100, 0, 100, 0, 0, 0, 0});  // off, no bitmap
  EXPECT_EQ(ComposeScreen(chip.state()).pixel(103, 100), video);
  Send(chip, 0x07, {0, 0x80, 0, 0, 0, 0, 200, 0, 100, 0, 0, 0, 0});  // on again, moved
  screen = ComposeScreen(chip.state());
  EXPECT_EQ(screen.pixel(203, 100), white);
  EXPECT_EQ(screen.pixel(204, 100), video);
}

}  // namespace
