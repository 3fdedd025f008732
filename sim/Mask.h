#pragma once
#include <vector>

#include "sim/ChipState.h"

namespace osd::sim {

// A one-bit shape to be drawn: a glyph, a picture, an animation frame.
struct Mask {
  int width = 0, height = 0;
  std::vector<bool> bits;

  Mask() = default;
  Mask(int w, int h) : width(w), height(h), bits(static_cast<size_t>(w) * h, false) {}

  bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && bits[Index(x, y)]; }
  void set(int x, int y) { bits[Index(x, y)] = true; }
  // Each point becomes factor x factor points.
  Mask Scaled(int factor) const;
  static Mask FromPicture(const PackedPicture& picture);

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width + x; }
};

}  // namespace osd::sim
