/*
 * Turns font outlines into square greyscale images and packs such images into one bit per point.
 * Both Render functions measure the ink boxes of their outlines at a large reference size, derive
 * one scale for the whole set and leave the placing to Draw. PackGlyph then works on the finished
 * image alone.
 */
#include "GlyphRenderer.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "data/GlyphTables.h"

namespace {

constexpr int kReferencePixels = 256;  // outlines are measured at this size
constexpr int kGap = 1;                // blank points between neighbouring glyphs

QPainterPath Outline(const QFont& font, const QString& text) {
  QFont reference(font);
  reference.setPixelSize(kReferencePixels);
  QPainterPath path;
  path.addText(0, 0, reference, text);
  return path;
}

// Draws the outline scaled so its ink box starts at inkLeft, inkTop.
QImage Draw(const QPainterPath& outline, int size, qreal scale, qreal inkLeft, qreal inkTop) {
  QImage canvas(size, size, QImage::Format_Grayscale8);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  painter.setRenderHint(QPainter::Antialiasing);
  // Whole-point offsets put the left and top ink edges on point boundaries instead of smearing
  // them over two points.
  painter.translate(std::round(inkLeft), std::round(inkTop));
  painter.scale(scale, scale);
  // The painter applies the latest transformation first: the ink corner moves to the origin, then
  // the outline is scaled, then placed. Bearings and baseline therefore have no influence on the
  // position.
  painter.translate(-outline.boundingRect().topLeft());
  painter.fillPath(outline, Qt::black);
  return canvas;
}

}  // namespace

QList<QImage> RenderDigits(const QFont& font, int size) {
  const QString digits = QString::number(size);
  const QPainterPath first = Outline(font, digits.left(1));
  const QPainterPath second = Outline(font, digits.mid(1, 1));
  // The taller digit sets the scale for both: at size 24, an ink height of 184 gives 23 / 184 =
  // 0.125.
  const qreal inkHeight = std::max(first.boundingRect().height(), second.boundingRect().height());
  const qreal scale = (size - kGap) / inkHeight;
  const auto top = [&](const QPainterPath& digit) {
    return (size - digit.boundingRect().height() * scale) / 2;
  };
  // The ink ends kGap before the right edge and the second digit starts kGap after its left edge,
  // leaving about two blank points between them.
  const qreal firstLeft = size - kGap - first.boundingRect().width() * scale;
  return {Draw(first, size, scale, firstLeft, top(first)),
          Draw(second, size, scale, kGap, top(second))};
}

QList<QImage> RenderCharacters(const QFont& font, const QList<QString>& characters, int size) {
  QList<QPainterPath> outlines;
  qreal largest = 0;
  for (const QString& character : characters) {
    outlines.append(Outline(font, character));
    const QRectF ink = outlines.last().boundingRect();
    largest = std::max({largest, ink.width(), ink.height()});
  }
  const qreal scale = (size - kGap) / largest;
  QList<QImage> glyphs;
  for (const QPainterPath& outline : outlines) {
    const QRectF ink = outline.boundingRect();
    glyphs.append(Draw(outline, size, scale, (size - ink.width() * scale) / 2,
                       (size - ink.height() * scale) / 2));
  }
  return glyphs;
}

QByteArray PackGlyph(const QImage& rendering) {
  const int size = rendering.height();
  const int rowBytes = osd::data::GlyphRowBytes(size);
  QByteArray bytes(rowBytes * size, '\0');
  for (int y = 0; y < size; ++y) {
    const uchar* line = rendering.constScanLine(y);
    for (int x = 0; x < rendering.width(); ++x) {
      // The leftmost point of a row is the lowest bit of its first byte: x = 10 sets bit 2 of byte
      // 1.
      if (line[x] < 128) bytes[y * rowBytes + x / 8] |= static_cast<char>(1 << (x % 8));
    }
  }
  return bytes;
}
