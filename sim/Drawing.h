#pragma once
#include <cstdint>
#include <span>

#include "sim/DisplayPlanes.h"
#include "sim/Mask.h"

namespace osd::sim {

// The chip's drawing operations on its display planes. Everything is cut at
// the screen's edges.

// Draws shape with its upper-left corner at (x, y) in one of the eight colour
// modes: 0 foreground, 1 background, 2 foreground with a background edge,
// 3 background with a foreground edge, 4 foreground on a background ground,
// 5 background on a foreground ground, 6 background edge only, 7 foreground
// edge only. The edge is the ring of points just around the shape; the
// ground is the shape's box. Points outside the shape keep what they had.
void DrawMask(DisplayPlanes& display, const Mask& shape, int x, int y, int colorMode);

// A line width points thick: a horizontal one grows down from (x, y), a
// vertical one to the right.
void DrawLine(DisplayPlanes& display, Plane plane, int x, int y, int length, int width, bool vertical);

enum class CircleOperation { Delete = 0, ClearInside = 1, Draw = 2, FillInside = 3 };
// The ring is the points within width of the radius, inside it; the inside is
// what the ring encloses.
void DrawCircle(DisplayPlanes& display, Plane plane, int cx, int cy, int radius, int width, CircleOperation op);

enum class Combine { Overwrite = 0, And = 1, Xor = 2, Or = 3 };
// Writes data from address on in runs of `continuous` bytes, skipping `gap`
// bytes after each run; bytes past the plane's end are dropped.
void WriteDisplayMemory(DisplayPlanes& display, Plane plane, Combine combine, int continuous, int gap,
                        int address, std::span<const uint8_t> data);

}  // namespace osd::sim
