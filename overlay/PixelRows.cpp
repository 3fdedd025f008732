/*
 * Packs a picture into the chip's one-bit rows, asking for each point through a callback so that
 * the packing needs no image type.
 */
#include "overlay/PixelRows.h"

#include <algorithm>

namespace osd::overlay {

PointSource PointsOf(const QImage& image) {
  return {image.width(), image.height(), [image](int x, int y) { return (image.pixel(x, y) & RGB_MASK) == 0; }};
}

std::vector<uint8_t> PackPixelRows(const PointSource& source, int width, int height) {
  if (width < 1 || height < 1) return {};
  const int rowBytes = RowBytes(width);
  std::vector<uint8_t> rows(static_cast<size_t>(rowBytes) * height, 0);
  // Clipping to the source keeps isBlack within its size; the rest stays 0 from the fill above.
  const int shownWidth = std::min(width, source.width);
  const int shownHeight = std::min(height, source.height);
  for (int y = 0; y < shownHeight; ++y)
    for (int x = 0; x < shownWidth; ++x)
      if (source.isBlack(x, y)) rows[static_cast<size_t>(y) * rowBytes + x / 8] |= static_cast<uint8_t>(1 << (x % 8));
  return rows;
}

}  // namespace osd::overlay
