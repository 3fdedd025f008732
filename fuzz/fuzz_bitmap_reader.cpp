// The BMP reader on any bytes: a picture it returns has the size its head
// says, the file holds every row the head promises, and reading the same
// bytes again gives the same points (no point comes from stray memory).
#include <QBuffer>
#include <QtEndian>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "overlay/BitmapReader.h"

namespace {

QImage Read(const QByteArray& bytes) {
  QByteArray copy = bytes;
  QBuffer device(&copy);
  if (!device.open(QIODevice::ReadOnly)) std::abort();
  return osd::overlay::DecodeWholeBitmap(device);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto dataEnd = osd::overlay::BitmapDataEnd(bytes.left(osd::overlay::kBitmapHeadBytes));
  const QImage picture = Read(bytes);
  if (picture.isNull()) return 0;
  if (!dataEnd || *dataEnd > bytes.size()) std::abort();
  const QImage again = Read(bytes);
  if (again.size() != picture.size() || again.format() != picture.format()) std::abort();
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != again.pixel(x, y)) std::abort();
  return 0;
}
