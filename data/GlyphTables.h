#pragma once
#include <array>
#include <cstdint>
#include <span>

// The built-in glyph tables of the large-character demonstration: seven sizes
// of nine square glyphs each. In every size glyphs 0 and 1 are the two digits
// of the size and glyphs 2..8 are Chinese characters.
namespace osd::data {

struct GlyphSize {
  int points;  // a glyph is points x points
  int rowY;    // the screen row where this size's line of glyphs stands
};

inline constexpr int kGlyphsPerSize = 9;
inline constexpr std::array<GlyphSize, 7> kGlyphSizes = {
    {{19, 10}, {22, 50}, {24, 100}, {28, 150}, {32, 210}, {36, 280}, {40, 360}}};

constexpr int GlyphRowBytes(int points) { return (points + 7) / 8; }
constexpr int GlyphBytes(int points) { return GlyphRowBytes(points) * points; }

// All tables one after another in size order, glyph 0 first in each: 7335
// bytes. A glyph is `points` rows of GlyphRowBytes bytes, top row first; point
// x of a row is bit x % 8 of byte x / 8 (the leftmost point in bit 0), 1 is a
// stroke and the spare high bits of a row's last byte are 0.
std::span<const uint8_t> GlyphTables();

// The bytes of one glyph (GlyphBytes of its size); empty when sizeIndex
// (0..6) or glyph (0..8) is out of range.
std::span<const uint8_t> Glyph(int sizeIndex, int glyph);

}  // namespace osd::data
