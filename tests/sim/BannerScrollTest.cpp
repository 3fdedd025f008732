#include <gtest/gtest.h>

#include <QRect>

#include "SimTestFrames.h"
#include "sim/Motion.h"
#include "sim/ScreenPicture.h"

using namespace osd::sim;

namespace {

using Bytes = std::vector<uint8_t>;

// Three paragraphs in turn between x = 100 and 200 at the bottom of the
// field, 16-dot ASCII in the foreground, 5 points a step at the fastest
// speed; paragraph 2 never came.
struct Banner {
  ChipSimulator chip;

  Banner() {
    Send(chip, 0x01, {0x01, 0x02, 'A', 'B'});  // 16 points wide
    Send(chip, 0x01, {0x03, 0x01, 'C'});       // 8 points wide
    Send(chip, 0x01, {0x00, 0x80, 0x03, 0x00, 0x04, 0x00, 0x00, 0, 100, 0, 200, 0, 0, 0, 0});
  }
  const BannerState& state() const { return chip.state().banner; }
  // The chip's time moves on by n periods of the speed.
  void Steps(int n) { chip.AdvanceTo(chip.state().now + n * StepPeriod(0)); }
  // The box of the white (foreground) points on the screen; empty when none.
  QRect Drawn() const {
    const QImage screen = ComposeScreen(chip.state());
    QRect box;
    for (int y = 0; y < screen.height(); ++y)
      for (int x = 0; x < screen.width(); ++x)
        if (screen.pixel(x, y) == qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    return box;
  }
};

TEST(BannerScroll, ParagraphsTakeTurnsMovingLeftByTheStep) {
  Banner b;
  EXPECT_EQ(b.state().shownParagraph, 0);
  EXPECT_EQ(b.state().headX, 100) << "the strip is full at once";
  const uint64_t version = b.chip.screenVersion();
  b.chip.AdvanceTo(StepPeriod(0) - ChipTime(1));
  EXPECT_EQ(b.state().headX, 100) << "a whole period first";
  b.chip.AdvanceTo(StepPeriod(0));
  EXPECT_EQ(b.state().headX, 95);
  EXPECT_GT(b.chip.screenVersion(), version);
  b.Steps(2);
  EXPECT_EQ(b.state().headX, 85) << "its last point (100) is still in the strip";
  b.Steps(1);
  EXPECT_EQ(b.state().shownParagraph, 2) << "paragraph 2 never came";
  EXPECT_EQ(b.state().headX, 201) << "enters at the right boundary";
  b.Steps(21);
  EXPECT_EQ(b.state().headX, 96);
  b.Steps(1);
  EXPECT_EQ(b.state().shownParagraph, 0) << "the first again after the last";
  EXPECT_EQ(b.state().headX, 201);
}

TEST(BannerScroll, TheStripIsCutAtTheBoundariesAtTheDistanceFromTheBottom) {
  Banner b;
  QRect drawn = b.Drawn();
  ASSERT_FALSE(drawn.isEmpty());
  EXPECT_GE(drawn.left(), 100);
  EXPECT_LE(drawn.right(), 115);
  EXPECT_GE(drawn.top(), 496);
  EXPECT_LE(drawn.bottom(), 511);

  b.Steps(2);  // "AB" from x = 90: "A" is cut at the left boundary
  drawn = b.Drawn();
  ASSERT_FALSE(drawn.isEmpty());
  EXPECT_GE(drawn.left(), 100);
  EXPECT_LE(drawn.right(), 105);

  b.Steps(4);  // "C" from x = 191
  drawn = b.Drawn();
  ASSERT_FALSE(drawn.isEmpty());
  EXPECT_GE(drawn.left(), 191);
  EXPECT_LE(drawn.right(), 198);

  // Doubled, 20 points above the bottom.
  Send(b.chip, 0x01, {0x00, 0x80, 0x03, 0x00, 0x04, 0x10, 0x00, 0, 100, 0, 200, 20, 0, 0, 0});
  drawn = b.Drawn();
  EXPECT_GE(drawn.top(), 512 - 20 - 32);
  EXPECT_LE(drawn.bottom(), 511 - 20);
  EXPECT_GT(drawn.right(), 115);
}

TEST(BannerScroll, AHiddenBannerNeitherShowsNorMoves) {
  Banner b;
  Send(b.chip, 0x01, {0x00, 0x00, 0x03, 0x00, 0x04, 0x00, 0x00, 0, 100, 0, 200, 0, 0, 0, 0});
  b.Steps(5);
  EXPECT_EQ(b.state().headX, 100);
  EXPECT_TRUE(b.Drawn().isEmpty());

  ChipSimulator nothing;  // a control record but no paragraph
  Send(nothing, 0x01, {0x00, 0x80, 0x0F, 0x00, 0x04, 0x00, 0x00, 0, 100, 0, 200, 0, 0, 0, 0});
  nothing.AdvanceTo(ChipTime(1000));
  EXPECT_EQ(nothing.state().banner.headX, 100);
}

}  // namespace
