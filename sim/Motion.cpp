/*
 * Brings the moving parts of the screen up to a given time and tells whether the picture changed.
 * The animation and the banner each keep the time of their next step, and steps are taken until
 * that time lies in the future. The clock keeps no running state: its reading is worked out anew
 * from the time it was set and the time asked about.
 */
#include "sim/Motion.h"

#include "sim/AnimationPlay.h"
#include "sim/BannerScroll.h"

namespace osd::sim {

namespace {

constexpr int kStepMs = 40;
// Nobody saw the steps missed before these: dropping them keeps a late
// catch-up (under the host's lock) short.
constexpr int kMostStepsAtOnce = 64;

// A step due exactly at `to` is taken. After 64 steps the rest are dropped and the schedule starts
// again from `to`: with a period of 40 ms, a first step due at 40 and `to` at 4000, 64 of the 100
// due steps run and the next is due at 4040.
template <typename Step>
void TakeDueSteps(ChipTime& nextStepAt, ChipTime period, ChipTime to, Step step) {
  for (int taken = 0; nextStepAt <= to; ++taken) {
    if (taken == kMostStepsAtOnce) {
      nextStepAt = to + period;
      return;
    }
    step();
    nextStepAt += period;
  }
}

bool ClockShown(const ScreenState& screen) {
  for (int selector : {InfoArea::kDate, InfoArea::kTime}) {
    const auto area = screen.infoAreas.find(selector);
    if (area != screen.infoAreas.end() && area->second.enabled) return true;
  }
  return false;
}

bool Possible(const ClockFields& f) {
  using namespace std::chrono;
  const year_month_day date{year(f.year), month(static_cast<unsigned>(f.month)), day(static_cast<unsigned>(f.day))};
  // date.ok() rejects days such as 30 February; the lower bounds are tested apart because the
  // casts to unsigned lose the sign.
  return date.ok() && f.month >= 1 && f.day >= 1 && f.hour >= 0 && f.hour <= 23 && f.minute >= 0 &&
         f.minute <= 59 && f.second >= 0 && f.second <= 59;
}

}  // namespace

// Code 3 gives 160 ms, and code 9 counts as 1 and gives 80 ms.
ChipTime StepPeriod(int speedCode) { return ChipTime(kStepMs * ((speedCode & 7) + 1)); }

ClockFields ClockReading(const ChipClock& clock, ChipTime now) {
  using namespace std::chrono;
  const ClockFields& f = clock.fields;
  if (!Possible(f) || now <= clock.setAt) return f;
  const sys_days date = year_month_day{year(f.year), month(static_cast<unsigned>(f.month)), day(static_cast<unsigned>(f.day))};
  // Adding on the calendar carries over every field: 23:59:50 on 31 December plus 15 seconds reads
  // 00:00:05 on 1 January. Parts of a second are cut off.
  const sys_seconds at = date + hours(f.hour) + minutes(f.minute) + seconds(f.second) +
                         duration_cast<seconds>(now - clock.setAt);
  const sys_days today = floor<days>(at);
  const year_month_day ymd(today);
  const hh_mm_ss time(at - today);
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
}

bool AdvanceMotion(ScreenState& screen, ChipTime to) {
  if (to <= screen.now) return false;
  const ChipTime from = screen.now;
  screen.now = to;
  bool changed = false;

  AnimationState& animation = screen.animation;
  if (AnimationPlays(animation)) {
    // Only the start and the end are compared, so an animation that comes round to the same frame
    // does not count as a change.
    const int shown = animation.shownFrame;
    TakeDueSteps(animation.nextStepAt, StepPeriod(animation.speed), to, [&] { StepAnimation(animation); });
    changed = changed || animation.shownFrame != shown;
  }
  BannerState& banner = screen.banner;
  if (BannerScrolls(banner)) {
    const int headX = banner.headX, shown = banner.shownParagraph;
    TakeDueSteps(banner.nextStepAt, StepPeriod(banner.speed), to, [&] { StepBannerScroll(banner); });
    changed = changed || banner.headX != headX || banner.shownParagraph != shown;
  }
  if (ClockShown(screen)) changed = changed || !(ClockReading(screen.clock, from) == ClockReading(screen.clock, to));
  // Motion goes on while the overlay is off, but then no change is reported because none can be
  // seen.
  return changed && screen.parameters.overlayEnabled;
}

bool SomethingMoves(const ScreenState& screen) {
  return screen.parameters.overlayEnabled &&
         (AnimationPlays(screen.animation) || BannerScrolls(screen.banner) || ClockShown(screen));
}

}  // namespace osd::sim
