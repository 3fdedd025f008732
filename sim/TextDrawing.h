#pragma once
#include <cstdint>
#include <span>

#include "sim/DisplayPlanes.h"
#include "sim/Mask.h"

namespace osd::sim {

// The chip's text attributes byte: bit 7 auto wrap, bit 6 auto align (lines
// centred), bits 5-4 magnification - 1, bit 3 font (16 or 24 dots), bits 2-0
// colour mode. Spacing: row spacing in the high nibble, column spacing in the
// low one, in points.
struct TextStyle {
  uint8_t attributes = 0;
  uint8_t spacing = 0;

  bool wrap() const { return attributes & 0x80; }
  bool align() const { return attributes & 0x40; }
  int magnification() const { return ((attributes >> 4) & 3) + 1; }
  int dots() const { return (attributes & 0x08) ? 24 : 16; }
  int colorMode() const { return attributes & 7; }
  int rowSpacing() const { return spacing >> 4; }
  int columnSpacing() const { return spacing & 0x0F; }
};

struct TextBox {
  int left = 0, top = 0, right = DisplayPlanes::kWidth - 1, bottom = DisplayPlanes::kHeight - 1;
};

// Draws GBK text inside box: characters that do not fit on a line go to the
// next one when wrapping, else are dropped; lines that do not fit are dropped;
// aligned lines are centred. sim/README.md says how in full.
void DrawText(DisplayPlanes& display, std::span<const uint8_t> gbk, TextStyle style, TextBox box);

// One line of GBK text with no box: the characters side by side from (x, y),
// column spacing apart, cut only at the screen's edges; control characters
// are skipped. TextLineWidth is how many points it takes.
void DrawTextLine(DisplayPlanes& display, std::span<const uint8_t> gbk, TextStyle style, int x, int y);
int TextLineWidth(std::span<const uint8_t> gbk, TextStyle style);

// One character of a CJK font, dots high; ASCII is half as wide. Without a
// GUI application (no fonts to be had) a character is drawn as a hollow box.
Mask GlyphMask(char32_t character, int dots);

}  // namespace osd::sim
