/*
 * Checks what changes on the simulated screen as time passes: animation steps and the running
 * clock. Time is just a number passed to AdvanceTo, so hours go by without waiting and boundaries
 * are tested to the millisecond. Commands set the chip up; results are read from the composed
 * picture, the chip's state and its screen version.
 */
#include <gtest/gtest.h>

#include "SimTestFrames.h"
#include "sim/Motion.h"
#include "sim/ScreenPicture.h"

using namespace osd::sim;

namespace {

using Bytes = std::vector<uint8_t>;

const QRgb kWhite = qRgb(255, 255, 255);

TEST(Motion, EachSpeedCodeIsFortyMillisecondsSlowerThanTheOneBefore) {
  // The period is 40 ms times the code plus one, and the low three bits decide: 8 acts as 0, and
  // 0x0F as 7, hence 320.
  const std::pair<int, int> periods[] = {{0, 40},  {1, 80},  {2, 120}, {3, 160}, {4, 200},
                                         {5, 240}, {6, 280}, {7, 320}, {8, 40},  {0x0F, 320}};
  for (auto [code, ms] : periods) EXPECT_EQ(StepPeriod(code), ChipTime(ms)) << code;
}

// An 8 x 2 animation at (20, 30) whose frames each set one point of the top
// row: frame k its point k - 1.
struct Animation {
  ChipSimulator chip;

  // The lowest bit is the leftmost point: frame 3 sends 1 << 2 = 4 and lights x = 22 on the
  // screen. A row is one byte, so k must be 1 to 8.
  explicit Animation(std::initializer_list<int> frames) {
    for (int k : frames) Send(chip, 0x06, {static_cast<uint8_t>(k), 0x00, static_cast<uint8_t>(1 << (k - 1)), 0x00});
  }
  void Control(bool enabled, int frameCount, int speed) {
    Send(chip, 0x06, {0x00, static_cast<uint8_t>(enabled ? 0x80 : 0), static_cast<uint8_t>(frameCount), 0x00,
                      static_cast<uint8_t>(speed), 0, 20, 0, 30, 8, 2});
  }
  // The frame the screen shows at `at`, by its point; 0 when none shows.
  int ShownAt(ChipTime at) {
    chip.AdvanceTo(at);
    const QImage screen = ComposeScreen(chip.state());
    int shown = 0;
    // A second white point turns the result into -1, and it stays there, so two frames drawn
    // together cannot pass for one.
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 2; ++y)
        if (screen.pixel(20 + x, 30 + y) == kWhite) shown = shown ? -1 : x + 1;
    return shown;
  }
};

TEST(Motion, AnAnimationPlaysItsFramesInTurnAtItsSpeed) {
  Animation three({1, 2, 3});
  three.Control(true, 3, 0);
  std::vector<int> shown;
  // Steps fall at 40, 80, 120 and 160: 39 and 79 still show the old frame, and 120 wraps round to
  // frame 1.
  for (int ms : {0, 39, 40, 79, 80, 120, 160}) shown.push_back(three.ShownAt(ChipTime(ms)));
  EXPECT_EQ(shown, std::vector<int>({1, 1, 2, 2, 3, 1, 2}));

  Animation slower({1, 2, 3});
  slower.chip.AdvanceTo(ChipTime(1000));
  slower.Control(true, 3, 2);  // starts when it arrives
  // Speed 2 is 120 ms, so the first step is due at 1000 + 120. Counted from time 0, steps would
  // fall at 1080 and 1200 instead.
  EXPECT_EQ(slower.ShownAt(ChipTime(1119)), 1);
  EXPECT_EQ(slower.ShownAt(ChipTime(1120)), 2);

  Animation gap({1, 3, 4});  // frame 2 never came; four in turn
  // The missing frame 2 is passed over without a blank period, and the count of 3 leaves frame 4
  // out.
  gap.Control(true, 3, 0);
  shown.clear();
  for (int ms : {0, 40, 80}) shown.push_back(gap.ShownAt(ChipTime(ms)));
  EXPECT_EQ(shown, std::vector<int>({1, 3, 1})) << "only the first three count";
}

TEST(Motion, AHiddenAnimationNeitherShowsNorMoves) {
  Animation hidden({1, 2, 3});
  hidden.Control(false, 3, 0);
  for (int ms : {0, 40, 80}) EXPECT_EQ(hidden.ShownAt(ChipTime(ms)), 0) << ms;
  EXPECT_EQ(hidden.chip.state().animation.shownFrame, 0);
  EXPECT_FALSE(SomethingMoves(hidden.chip.state()));
}

TEST(Motion, ALongQuietSpellCostsOnlyAFewSteps) {
  Animation three({1, 2, 3});
  three.Control(true, 3, 0);
  three.chip.AdvanceTo(std::chrono::hours(5));
  // Five hours are exactly 450,000 periods of 40 ms, so a step is due right then and the next one
  // 40 ms later, with no backlog.
  EXPECT_EQ(three.chip.state().animation.nextStepAt, std::chrono::hours(5) + StepPeriod(0));
}

TEST(Motion, TheClockRunsFromWhenItWasSet) {
  // The last field is the chip time of setting. Whole seconds since then count, so 5999 still
  // reads 58; an earlier time or an impossible date leaves the reading unchanged.
  const ChipClock newYearsEve{true, {2015, 12, 31, 23, 59, 58}, ChipTime(5000)};
  const ChipClock leapDay{true, {2016, 2, 28, 23, 59, 59}, ChipTime(0)};
  const ChipClock impossible{true, {2015, 13, 1, 0, 0, 0}, ChipTime(0)};
  const struct {
    ChipClock clock;
    int atMs;
    ClockFields reads;
  } cases[] = {
      {newYearsEve, 5999, {2015, 12, 31, 23, 59, 58}},
      {newYearsEve, 6000, {2015, 12, 31, 23, 59, 59}},
      {newYearsEve, 7000, {2016, 1, 1, 0, 0, 0}},
      {newYearsEve, 0, {2015, 12, 31, 23, 59, 58}},
      {leapDay, 1000, {2016, 2, 29, 0, 0, 0}},
      {impossible, 5000, {2015, 13, 1, 0, 0, 0}},
      {ChipClock{}, 61000, {2000, 1, 1, 0, 1, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(ClockReading(c.clock, ChipTime(c.atMs)), c.reads) << c.atMs;
}

TEST(Motion, TheTimeAreaChangesTheScreenOnceASecond) {
  ChipSimulator chip;
  // Setting the clock at 500 puts its seconds out of step with chip time: the first change comes
  // at 1500, not 1000.
  chip.AdvanceTo(ChipTime(500));
  Send(chip, 0x03, {15, 12, 31, 23, 59, 58});
  const Bytes timeArea = {0x01, 0x80, 0x80, 0x91, 0x22, 0x01, 0xA6, 0x00, 0x36, 0x02, 0x36, 0x00, 0x58,
                          0,    0,    0,    0,    0,    0,    0,    0,    0x08, 'x', 'x', ':', 'x', 'x',
                          ':',  'x',  'x',  0,    0,    0};
  Send(chip, 0x04, timeArea);
  EXPECT_TRUE(SomethingMoves(chip.state()));
  const QImage before = ComposeScreen(chip.state());
  const uint64_t version = chip.screenVersion();
  chip.AdvanceTo(ChipTime(1499));
  EXPECT_EQ(chip.screenVersion(), version);
  chip.AdvanceTo(ChipTime(1500));
  EXPECT_EQ(chip.screenVersion(), version + 1);
  EXPECT_NE(ComposeScreen(chip.state()), before) << "58 became 59";

  Send(chip, 0x02, {0x00, 0x88, 0x88});  // overlay off: nothing shows, nothing moves
  EXPECT_FALSE(SomethingMoves(chip.state()));
  const uint64_t hidden = chip.screenVersion();
  chip.AdvanceTo(ChipTime(5000));
  EXPECT_EQ(chip.screenVersion(), hidden);
}

}  // namespace
