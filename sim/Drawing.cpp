/*
 * Turns masks, lines, circles and raw bytes into changes of the display planes. Shapes and circles
 * go through SetPixel and lines through FillRect, which drop whatever lies off the screen. Raw
 * bytes go straight to plane addresses, so that path does its own check against the plane's end.
 */
#include "sim/Drawing.h"

#include <cmath>

namespace osd::sim {

namespace {

// A point outside the shape with at least one of its eight neighbours inside it, so diagonal
// contact counts. Mask::at answers false beyond the mask, which lets the caller ask about points
// outside the box.
bool IsEdge(const Mask& shape, int x, int y) {
  if (shape.at(x, y)) return false;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (shape.at(x + dx, y + dy)) return true;
  return false;
}

struct ModeParts {
  bool shape;       // the shape's own points are drawn
  bool shapeFront;  // ... in the foreground (else background)
  bool edge;        // the ring around it is drawn in the other colour
  bool ground;      // the rest of the box is drawn in the other colour
};

// In the edge-only modes shapeFront merely chooses the edge's colour: mode 6 sets it to true so
// that the other plane, where the edge goes, is the background.
ModeParts PartsOf(int colorMode) {
  switch (colorMode & 7) {
    case 0: return {true, true, false, false};
    case 1: return {true, false, false, false};
    case 2: return {true, true, true, false};
    case 3: return {true, false, true, false};
    case 4: return {true, true, false, true};
    case 5: return {true, false, false, true};
    case 6: return {false, true, true, false};  // background edge only
    default: return {false, false, true, false};  // foreground edge only
  }
}

}  // namespace

void DrawMask(DisplayPlanes& display, const Mask& shape, int x, int y, int colorMode) {
  const ModeParts parts = PartsOf(colorMode);
  const Plane front = parts.shapeFront ? Plane::Foreground : Plane::Background;
  const Plane other = parts.shapeFront ? Plane::Background : Plane::Foreground;
  // The loops go one point beyond the box on every side, because the edge of a shape that touches
  // its box lies there. The ground is held to the box by inBox.
  for (int sy = -1; sy <= shape.height; ++sy) {
    for (int sx = -1; sx <= shape.width; ++sx) {
      const bool inBox = sx >= 0 && sy >= 0 && sx < shape.width && sy < shape.height;
      if (shape.at(sx, sy)) {
        if (parts.shape) display.SetPixel(front, x + sx, y + sy, true);
      } else if (parts.edge && IsEdge(shape, sx, sy)) {
        display.SetPixel(other, x + sx, y + sy, true);
      } else if (parts.ground && inBox) {
        display.SetPixel(other, x + sx, y + sy, true);
      }
    }
  }
}

void DrawLine(DisplayPlanes& display, Plane plane, int x, int y, int length, int width, bool vertical) {
  if (length < 1 || width < 1) return;
  if (vertical)
    display.FillRect(plane, x, y, x + width - 1, y + length - 1, true);
  else
    display.FillRect(plane, x, y, x + length - 1, y + width - 1, true);
}

void DrawCircle(DisplayPlanes& display, Plane plane, int cx, int cy, int radius, int width, CircleOperation op) {
  // The half point rounds the rims. With radius 5 and width 2 the squared limits are 30.25 and
  // 12.25, so along an axis distances 4 and 5 are ring and 0 to 3 are inside.
  const double outer = (radius + 0.5) * (radius + 0.5);
  // Without the floor at zero a width above the radius would square to a positive limit: radius 1
  // and width 4 give -2.5, which would become 6.25.
  const double innerRadius = std::max(0.0, radius - width + 0.5);
  const double inner = innerRadius * innerRadius;
  const bool ring = op == CircleOperation::Delete || op == CircleOperation::Draw;
  const bool on = op == CircleOperation::Draw || op == CircleOperation::FillInside;
  for (int y = cy - radius; y <= cy + radius; ++y) {
    for (int x = cx - radius; x <= cx + radius; ++x) {
      const double d = double(x - cx) * (x - cx) + double(y - cy) * (y - cy);
      const bool inRing = d <= outer && d > inner;
      if (ring ? inRing : d <= inner) display.SetPixel(plane, x, y, on);
    }
  }
}

void WriteDisplayMemory(DisplayPlanes& display, Plane plane, Combine combine, int continuous, int gap,
                        int address, std::span<const uint8_t> data) {
  int run = 0;
  for (uint8_t b : data) {
    // Checked before every byte, since a gap can jump past the end as well. The address must not
    // start negative, because only the upper end is tested.
    if (address >= DisplayPlanes::kPlaneBytes) return;
    uint8_t& target = display.byteAt(plane, address);
    switch (combine) {
      case Combine::Overwrite: target = b; break;
      case Combine::And: target &= b; break;
      case Combine::Xor: target ^= b; break;
      case Combine::Or: target |= b; break;
    }
    ++address;
    // Runs of 4 with a gap of 68 move 72 bytes, one display row, so each run lands straight below
    // the last.
    if (++run == continuous) {
      address += gap;
      run = 0;
    }
  }
}

}  // namespace osd::sim
