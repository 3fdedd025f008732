#pragma once
#include <cstdint>
#include <vector>

#include "command/Bench.h"
#include "demo/DemoRun.h"

namespace osd::demo {

// The large-character demonstration: the built-in glyph tables drawn as
// pictures, a row of nine glyphs for each of the seven sizes.

// Its controls on the page "其他应用&&演示"; the start values are the window's.
struct GlyphDemoFields {
  int colorMode = 0;        // ComboUserFontColor
  bool clearFirst = true;   // CheckUserFontClear
  bool doubled = false;     // CheckUserFontSize
};

// The picture command's payload for glyph 0..8 of size 0..6: drawn at
// x = m * glyph * size + 4 (m 2 when doubled, else 1) on the size's row.
std::vector<uint8_t> GlyphFramePayload(const GlyphDemoFields& fields, int sizeIndex, int glyph);

// Clears the screen first when the fields ask for it (whatever that
// outcome), then sends the 63 glyphs, smallest size first, in one opening of
// the port. True when the chip acknowledged every glyph.
bool RunGlyphDemo(command::Bench& bench, const GlyphDemoFields& fields, const ClearScreen& clearScreen);

}  // namespace osd::demo
