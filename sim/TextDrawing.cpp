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

std::vector<char32_t> Characters(std::span<const uint8_t> gbk) {
  QStringDecoder decode("GBK");
  const QString text = decode(QByteArray(reinterpret_cast<const char*>(gbk.data()), static_cast<qsizetype>(gbk.size())));
  std::vector<char32_t> out;
  for (char32_t c : text.toUcs4()) out.push_back(c);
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
    Line* line = &lines.back();
    const int x = line->glyphs.empty() ? 0 : line->width + style.columnSpacing();
    if (x + glyph.width > boxWidth) {
      if (!style.wrap() || line->glyphs.empty()) {
        clipped = true;
        continue;
      }
      line = &lines.emplace_back();
      clipped = false;
      line->width = glyph.width;
      line->glyphs.push_back({std::move(glyph), 0});
      continue;
    }
    if (clipped) continue;
    line->width = x + glyph.width;
    line->glyphs.push_back({std::move(glyph), x});
  }
  return lines;
}

}  // namespace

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
