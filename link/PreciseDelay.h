#pragma once
#include <cstdint>

namespace osd::link {

// A high-resolution counter. The steady clock serves everywhere we run; tests
// install one that fails to check the start-up refusal.
class PreciseCounter {
 public:
  virtual ~PreciseCounter() = default;
  virtual bool Frequency(int64_t& ticksPerSecond) const = 0;
  virtual bool Now(int64_t& ticks) const = 0;
};

// Busy-waits until more than us microseconds have passed; spinning rather than
// sleeping is what gives microsecond resolution. 0 or less returns true at
// once; false when the counter cannot be read.
bool PreciseDelay(int64_t us);

// Replaces the counter PreciseDelay reads (nullptr restores the steady clock).
void SetPreciseCounter(const PreciseCounter* counter);

}  // namespace osd::link
