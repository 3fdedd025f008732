/*
 * Makes masks from packed pictures and enlarges them by whole factors.
 */
#include "sim/Mask.h"

namespace osd::sim {

Mask Mask::Scaled(int factor) const {
  if (factor <= 1) return *this;
  Mask out(width * factor, height * factor);
  // Integer division finds the source point: at factor 2, columns 6 and 7 both read column 3.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      if (at(x / factor, y / factor)) out.set(x, y);
  return out;
}

Mask Mask::FromPicture(const PackedPicture& picture) {
  Mask out(picture.width, picture.height);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.pixel(x, y)) out.set(x, y);
  return out;
}

}  // namespace osd::sim
