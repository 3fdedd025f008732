/*
 * Draws characters with Qt fonts, turns them into one-bit masks and keeps each result by character
 * and size. The cache is shared by all callers under one mutex.
 */
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <map>
#include <mutex>
#include <utility>

#include "sim/TextDrawing.h"

namespace osd::sim {

namespace {

// Characters from 0x80 on get a square cell, the others one half as wide: at 24 dots, 'A' is 12 by
// 24.
bool IsWide(char32_t c) { return c >= 0x80; }

Mask HollowBox(int width, int height) {
  Mask box(width, height);
  for (int x = 1; x < width - 1; ++x) box.set(x, 1), box.set(x, height - 2);
  for (int y = 1; y < height - 1; ++y) box.set(1, y), box.set(width - 2, y);
  return box;
}

Mask Render(char32_t character, int width, int dots) {
  // Qt fonts need a QGuiApplication; without one a box of the same size stands in. Boxes are
  // cached too, so the application should exist before the first glyph is asked for.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return HollowBox(width, dots);
  QImage image(width, dots, QImage::Format_Grayscale8);
  image.fill(255);
  {
    // The inner scope ends the painter before the image's points are read.
    QPainter painter(&image);
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC")});
    font.setPixelSize(dots);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 0, width, dots), Qt::AlignCenter, QString::fromUcs4(&character, 1));
  }
  Mask mask(width, dots);
  for (int y = 0; y < dots; ++y) {
    const uchar* line = image.constScanLine(y);
    for (int x = 0; x < width; ++x)
      if (line[x] < 128) mask.set(x, y);
  }
  return mask;
}

}  // namespace

Mask GlyphMask(char32_t character, int dots) {
  static std::mutex guard;
  static std::map<std::pair<char32_t, int>, Mask> cache;
  const std::lock_guard lock(guard);
  const auto key = std::make_pair(character, dots);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, Render(character, IsWide(character) ? dots : dots / 2, dots)).first;
  return it->second;
}

}  // namespace osd::sim
