/*
 * Spins on a replaceable counter until the elapsed ticks, divided by its frequency, exceed the
 * time asked for.
 */
#include "link/PreciseDelay.h"

#include <chrono>

namespace osd::link {

namespace {

class SteadyCounter : public PreciseCounter {
 public:
  bool Frequency(int64_t& ticksPerSecond) const override {
    using Period = std::chrono::steady_clock::period;
    // A clock with a period of 1/1000000000 second gives 1000000000 ticks per second.
    ticksPerSecond = Period::den / Period::num;
    return true;
  }
  bool Now(int64_t& ticks) const override {
    ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return true;
  }
};

const SteadyCounter steadyCounter;
const PreciseCounter* activeCounter = &steadyCounter;

}  // namespace

void SetPreciseCounter(const PreciseCounter* counter) {
  // The pointer is kept, not a copy, so the counter must outlive its use here.
  activeCounter = counter ? counter : &steadyCounter;
}

bool PreciseDelay(int64_t us) {
  if (us <= 0) return true;
  int64_t frequency = 0, start = 0, now = 0;
  // A zero frequency would spoil the division below.
  if (!activeCounter->Frequency(frequency) || frequency <= 0) return false;
  if (!activeCounter->Now(start)) return false;
  const double target = us * 0.000001;
  for (;;) {
    if (!activeCounter->Now(now)) return false;
    if (static_cast<double>(now - start) / frequency > target) return true;
  }
}

}  // namespace osd::link
