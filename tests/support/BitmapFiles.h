/*
 * Builds uncompressed BMP files in memory from a size, a depth, a row order and a rule for which
 * points are black, and stores bytes on disk. The headers take 54 bytes, a two-entry palette
 * follows for 1-bit pictures only, and then come the rows.
 */
#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <functional>

// BMP files written byte by byte, so a test can give a frame file any size,
// depth or head it needs.
struct BitmapSpec {
  int width = 16;
  int height = 16;
  int bitsPerPoint = 1;  // 1 (palette 0 black, 1 white) or 24
  bool topDown = false;  // rows stored top first, with a negative height
  std::function<bool(int x, int y)> black = [](int x, int y) { return (x + 2 * y) % 5 == 0; };
};

inline QByteArray BitmapBytes(const BitmapSpec& spec) {
  // Rows are padded to a multiple of 4 bytes: 16 points take 4 bytes at 1 bit and 48 at 24 bits.
  const int stride = ((spec.width * spec.bitsPerPoint + 31) / 32) * 4;
  const int paletteBytes = spec.bitsPerPoint == 1 ? 8 : 0;
  const int dataAt = 54 + paletteBytes;
  // The zero fill matters: header fields not set below, the row padding, palette entry 0 and black
  // 1-bit points all rely on it.
  QByteArray bytes(dataAt + stride * spec.height, '\0');
  auto put32 = [&bytes](int at, int32_t v) { qToLittleEndian<int32_t>(v, bytes.data() + at); };
  auto put16 = [&bytes](int at, int16_t v) { qToLittleEndian<int16_t>(v, bytes.data() + at); };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, static_cast<int32_t>(bytes.size()));
  put32(10, dataAt);
  put32(14, 40);
  put32(18, spec.width);
  put32(22, spec.topDown ? -spec.height : spec.height);
  put16(26, 1);
  put16(28, static_cast<int16_t>(spec.bitsPerPoint));
  put32(34, stride * spec.height);
  if (spec.bitsPerPoint == 1) {
    put32(46, 2);
    put32(58, 0x00FFFFFF);  // index 1 white; index 0 stays black
  }
  for (int y = 0; y < spec.height; ++y) {
    // Bottom-up files store the last row first, so with 16 rows y = 0 lands in stored row 15.
    const int stored = spec.topDown ? y : spec.height - 1 - y;
    char* row = bytes.data() + dataAt + stored * stride;
    for (int x = 0; x < spec.width; ++x) {
      const bool isBlack = spec.black(x, y);
      if (spec.bitsPerPoint == 1) {
        // The leftmost point is the highest bit: x = 10 sets 0x20 in byte 1.
        if (!isBlack) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
      } else {
        std::fill_n(row + 3 * x, 3, isBlack ? '\0' : '\xFF');
      }
    }
  }
  return bytes;
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
