/*
 * Keeps both planes as flat byte vectors and turns point coordinates into a byte and a bit in it.
 * Single points are checked against the screen first, rectangles are clipped and then written
 * point by point.
 */
#include "sim/DisplayPlanes.h"

#include <algorithm>
#include <bit>

namespace osd::sim {

DisplayPlanes::DisplayPlanes() {
  for (auto& plane : planes_) plane.assign(kPlaneBytes, 0);
}

bool DisplayPlanes::pixel(Plane plane, int x, int y) const {
  if (!OnScreen(x, y)) return false;
  return (planes_[Index(plane)][y * kRowBytes + x / 8] >> (x % 8)) & 1;
}

void DisplayPlanes::SetPixel(Plane plane, int x, int y, bool on) {
  if (!OnScreen(x, y)) return;
  uint8_t& byte = planes_[Index(plane)][y * kRowBytes + x / 8];
  const uint8_t bit = static_cast<uint8_t>(1u << (x % 8));
  byte = on ? (byte | bit) : (byte & ~bit);
}

void DisplayPlanes::FillRect(Plane plane, int x0, int y0, int x1, int y1, bool on) {
  // Sorting and clipping the corners first bounds the loops however far out they lie; x from 600
  // to 700 gives left 600 and right 575, so nothing is drawn.
  const int left = std::max(0, std::min(x0, x1)), right = std::min(kWidth - 1, std::max(x0, x1));
  const int top = std::max(0, std::min(y0, y1)), bottom = std::min(kHeight - 1, std::max(y0, y1));
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) SetPixel(plane, x, y, on);
}

int DisplayPlanes::CountSet(Plane plane) const {
  int count = 0;
  for (uint8_t b : planes_[Index(plane)]) count += std::popcount(b);
  return count;
}

}  // namespace osd::sim
