#include "text/HexText.h"

namespace osd::text {

QString HexBytes(const uint8_t* bytes, int count) {
  static const char kHex[] = "0123456789ABCDEF";
  QString line;
  if (count <= 0 || !bytes) return line;
  line.reserve(count * 3);
  for (int i = 0; i < count; ++i) {
    line += QLatin1Char(kHex[bytes[i] >> 4]);
    line += QLatin1Char(kHex[bytes[i] & 0x0F]);
    line += QLatin1Char(' ');
  }
  return line;
}

}  // namespace osd::text
