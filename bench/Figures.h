#pragma once
#include <algorithm>
#include <cstdio>
#include <vector>

// What every benchmark prints: the spread of its samples and, as its last
// lines, one "NAME: RATIO (goal <= G)" line per figure that has a goal.
struct Spread {
  double min = 0, median = 0, max = 0;
};

inline Spread SpreadOf(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const size_t n = samples.size();
  const double median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
  return {samples.front(), median, samples.back()};
}

inline void PrintSpread(const char* what, const Spread& s, const char* unit) {
  std::printf("  %-40s min %9.2f  median %9.2f  max %9.2f %s\n", what, s.min, s.median, s.max, unit);
}

inline void PrintGoal(const char* name, double ratio, double goal) {
  std::printf("%s: %.3f (goal <= %g)\n", name, ratio, goal);
}
