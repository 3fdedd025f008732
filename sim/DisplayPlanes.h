#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "link/Protocol.h"

namespace osd::sim {

// The chip's display memory: a foreground and a background plane, one bit a
// point, 72 bytes a row of 576 points, 512 rows. Point x of row y is bit
// x mod 8 of byte y * 72 + x / 8.
enum class Plane { Foreground = 0, Background = 1 };

class DisplayPlanes {
 public:
  static constexpr int kWidth = link::kFieldWidth;
  static constexpr int kHeight = link::kFieldHeight;
  static constexpr int kRowBytes = link::kDisplayRowBytes;
  static constexpr int kPlaneBytes = kRowBytes * kHeight;

  DisplayPlanes();

  bool pixel(Plane plane, int x, int y) const;
  // Points outside the screen are ignored.
  void SetPixel(Plane plane, int x, int y, bool on);
  // The rectangle between two corners in any order, cut at the screen.
  void FillRect(Plane plane, int x0, int y0, int x1, int y1, bool on);

  uint8_t byteAt(Plane plane, int address) const { return planes_[Index(plane)][address]; }
  uint8_t& byteAt(Plane plane, int address) { return planes_[Index(plane)][address]; }
  // Points set in either plane; a cheap way for tests to ask "anything drawn?".
  int CountSet(Plane plane) const;

  static bool OnScreen(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

 private:
  static int Index(Plane plane) { return static_cast<int>(plane); }
  std::array<std::vector<uint8_t>, 2> planes_;
};

}  // namespace osd::sim
