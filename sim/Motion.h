#pragma once
#include "sim/ChipState.h"

namespace osd::sim {

// What moves on the screen, and how fast: the animation takes one frame and
// the banner one step per period of their speed code, and the clock of the
// date and time areas counts whole seconds. Time is the chip's own
// (ChipTime), so a test can drive it step by step.

// How long one animation frame or one banner step lasts at speed code 0..7
// (only its low three bits count): 40 ms for the fastest, 40 ms more for each
// code after it.
ChipTime StepPeriod(int speedCode);

// What the clock reads at `now`. A clock set to a time that cannot be (month
// 13, hour 24) shows it as set and does not run.
ClockFields ClockReading(const ChipClock& clock, ChipTime now);

// Brings the animation, the banner and the clock to `to` (never back) and
// says whether the picture changed. After a long quiet spell only the last
// few steps are taken.
bool AdvanceMotion(ScreenState& screen, ChipTime to);

// Whether the picture changes with time alone, so a viewer should keep
// looking.
bool SomethingMoves(const ScreenState& screen);

}  // namespace osd::sim
