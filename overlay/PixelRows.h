#pragma once
#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

namespace osd::overlay {

// A two-level picture as the packing reads it: its size and which of its
// points are black. isBlack is only asked about points inside the size.
struct PointSource {
  int width = 0;
  int height = 0;
  std::function<bool(int x, int y)> isBlack;
};

// The points of image; a point is black when its colour (through the palette
// of a one-bit picture) is exactly black, whatever its alpha. A null image has
// no points.
PointSource PointsOf(const QImage& image);

// The chip's one-bit row format over width x height points of source: rows of
// ceil(width / 8) bytes, top row first, point x in bit x mod 8 of byte x / 8
// (leftmost point in bit 0), black = 1. Points outside the source and the
// spare bits after width are 0. Empty for a width or height below 1.
std::vector<uint8_t> PackPixelRows(const PointSource& source, int width, int height);

// Bytes a row of width points takes.
constexpr int RowBytes(int width) { return (width + 7) / 8; }

}  // namespace osd::overlay
