/*
 * Builds a record line from the prefix plus two upper-case hex digits and a space per byte: 0x0A,
 * 0xFF give "0A FF ".
 */
#include "link/Sinks.h"

namespace osd::link {

QString FormatLogLine(const QString& prefix, int count, const uint8_t* bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  QString line = prefix;
  if (count <= 0 || !bytes) return line;
  line.reserve(prefix.size() + count * 3);
  for (int i = 0; i < count; ++i) {
    line += QLatin1Char(kHex[bytes[i] >> 4]);
    line += QLatin1Char(kHex[bytes[i] & 0x0F]);
    line += QLatin1Char(' ');
  }
  return line;
}

}  // namespace osd::link
