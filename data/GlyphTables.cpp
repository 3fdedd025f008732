#include "data/GlyphTables.h"

#include <QByteArray>
#include <QFile>

// The resource lives in a static library: nothing references its
// registration, so it must be pulled in by name, outside any namespace.
static void RegisterGlyphResource() { Q_INIT_RESOURCE(Glyphs); }

namespace osd::data {
namespace {

constexpr int kSizeCount = static_cast<int>(kGlyphSizes.size());

// Where the table of a size starts; the count of sizes gives the whole length.
constexpr size_t TableOffset(int sizeIndex) {
  size_t offset = 0;
  for (int i = 0; i < sizeIndex; ++i) offset += kGlyphsPerSize * GlyphBytes(kGlyphSizes[i].points);
  return offset;
}

QByteArray LoadTables() {
  RegisterGlyphResource();
  QFile file(":/glyphs/glyphs.bin");
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.readAll();
  // A table of the wrong length would put every glyph after the fault in the
  // wrong place: better none than garbled ones.
  return static_cast<size_t>(bytes.size()) == TableOffset(kSizeCount) ? bytes : QByteArray();
}

}  // namespace

std::span<const uint8_t> GlyphTables() {
  static const QByteArray tables = LoadTables();
  return {reinterpret_cast<const uint8_t*>(tables.constData()), static_cast<size_t>(tables.size())};
}

std::span<const uint8_t> Glyph(int sizeIndex, int glyph) {
  const std::span<const uint8_t> tables = GlyphTables();
  if (tables.empty() || sizeIndex < 0 || sizeIndex >= kSizeCount || glyph < 0 ||
      glyph >= kGlyphsPerSize) {
    return {};
  }
  const size_t glyphBytes = GlyphBytes(kGlyphSizes[sizeIndex].points);
  return tables.subspan(TableOffset(sizeIndex) + glyph * glyphBytes, glyphBytes);
}

}  // namespace osd::data
