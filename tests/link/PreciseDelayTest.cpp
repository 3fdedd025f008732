/*
 * Checks that PreciseDelay waits longer than the microseconds asked, and that an unreadable
 * counter makes it fail only when there is something to wait for.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "link/PreciseDelay.h"

using namespace osd::link;

namespace {

class BrokenCounter : public PreciseCounter {
 public:
  bool Frequency(int64_t&) const override { return false; }
  bool Now(int64_t&) const override { return false; }
};

TEST(PreciseDelay, WaitsALittleMoreThanAsked) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(PreciseDelay(1000));
  EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::microseconds(1000));
}

TEST(PreciseDelay, NothingToWaitNeedsNoCounterButAWaitDoes) {
  BrokenCounter broken;
  SetPreciseCounter(&broken);
  EXPECT_TRUE(PreciseDelay(0));
  EXPECT_TRUE(PreciseDelay(-5));
  EXPECT_FALSE(PreciseDelay(1));
  // The counter is set for the whole process; left in place, the pointer would outlive broken.
  SetPreciseCounter(nullptr);
  EXPECT_TRUE(PreciseDelay(1));
}

}  // namespace
