#include "sim/TextDrawing.h"

#include <QByteArray>
#include <QList>
#include <QStringDecoder>
#include <vector>

#include "sim/Drawing.h"

namespace osd::sim {

namespace {

struct Placed {
  Mask glyph;
  int x = 0;
};

struct Line {
  std::vector<Placed> glyphs;
  int width = 0;
};

// The chip reads text as its font libraries are laid out: a byte below 0x80
// is one ASCII character, any other byte is the first of a two-byte code with
// the byte after it, whatever that is. Calls take(code) for each code in
// turn; a lone first byte at the end is dropped.
template <typename Take>
void ForEachCode(std::span<const uint8_t> gbk, Take take) {
  for (size_t i = 0; i < gbk.size(); ++i) {
    const size_t length = gbk[i] < 0x80 ? 1 : 2;
    if (i + length > gbk.size()) break;
    take(gbk.subspan(i, length));
    i += length - 1;
  }
}

// A code GBK leaves unassigned (trail byte 0x7F or 0xFF, say) still takes
// one full-width cell and shows as the replacement character, so it never
// shifts the codes after it.
std::vector<char32_t> Characters(std::span<const uint8_t> gbk) {
  std::vector<char32_t> out;
  ForEachCode(gbk, [&](std::span<const uint8_t> code) {
    if (code.size() == 1) {
      out.push_back(code[0]);
      return;
    }
    QStringDecoder decode("GBK", QStringConverter::Flag::Stateless);
    const QString one = decode(QByteArray(reinterpret_cast<const char*>(code.data()), 2));
    const QList<uint> ucs = one.toUcs4();
    out.push_back(!decode.hasError() && ucs.size() == 1 ? ucs[0] : U'\uFFFD');
  });
  return out;
}

std::vector<Line> LayOut(const std::vector<char32_t>& characters, TextStyle style, int boxWidth) {
  std::vector<Line> lines(1);
  bool clipped = false;  // the rest of this line does not fit
  for (char32_t c : characters) {
    if (c == U'\n') {
      lines.emplace_back();
      clipped = false;
      continue;
    }
    if (c < 0x20) continue;
    Mask glyph = GlyphMask(c, style.dots()).Scaled(style.magnification());
    if (glyph.width > boxWidth) continue;  // fits on no line of the box
    Line* line = &lines.back();
    int x = line->glyphs.empty() ? 0 : line->width + style.columnSpacing();
    if (x + glyph.width > boxWidth) {
      if (!style.wrap()) {
        clipped = true;
        continue;
      }
      line = &lines.emplace_back();
      x = 0;
    } else if (clipped) {
      continue;
    }
    line->width = x + glyph.width;
    line->glyphs.push_back({std::move(glyph), x});
  }
  return lines;
}

// The characters side by side on one line, however long.
Line OneLine(std::span<const uint8_t> gbk, TextStyle style) {
  Line line;
  for (char32_t c : Characters(gbk)) {
    if (c < 0x20) continue;
    const int x = line.glyphs.empty() ? 0 : line.width + style.columnSpacing();
    Mask glyph = GlyphMask(c, style.dots()).Scaled(style.magnification());
    line.width = x + glyph.width;
    line.glyphs.push_back({std::move(glyph), x});
  }
  return line;
}

}  // namespace

void DrawTextLine(DisplayPlanes& display, std::span<const uint8_t> gbk, TextStyle style, int x, int y) {
  for (const Placed& placed : OneLine(gbk, style).glyphs)
    DrawMask(display, placed.glyph, x + placed.x, y, style.colorMode());
}

// By the cells alone, with no glyph drawn: the banner asks at every step.
int TextLineWidth(std::span<const uint8_t> gbk, TextStyle style) {
  int width = 0, characters = 0;
  ForEachCode(gbk, [&](std::span<const uint8_t> code) {
    if (code.size() == 1 && code[0] < 0x20) return;  // control characters take no cell
    const int cell = code.size() == 1 ? style.dots() / 2 : style.dots();
    width += (characters++ > 0 ? style.columnSpacing() : 0) + cell * style.magnification();
  });
  return width;
}

void DrawText(DisplayPlanes& display, std::span<const uint8_t> gbk, TextStyle style, TextBox box) {
  const int boxWidth = box.right - box.left + 1;
  const int lineHeight = style.dots() * style.magnification();
  int y = box.top;
  for (const Line& line : LayOut(Characters(gbk), style, boxWidth)) {
    if (y + lineHeight - 1 > box.bottom) break;
    const int indent = style.align() ? (boxWidth - line.width) / 2 : 0;
    for (const Placed& placed : line.glyphs) DrawMask(display, placed.glyph, box.left + indent + placed.x, y, style.colorMode());
    y += lineHeight + style.rowSpacing();
  }
}

}  // namespace osd::sim
