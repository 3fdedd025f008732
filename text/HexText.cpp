/*
 * Converts between raw bytes and hexadecimal text; the two directions do not mirror each other,
 * since ParseHexBytes refuses the blanks that HexBytes writes.
 */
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

int HexDigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

std::optional<std::vector<uint8_t>> ParseHexBytes(const QString& text) {
  // An even length is what keeps text[i + 1] inside the text in the loop below.
  if (text.size() % 2 != 0) return std::nullopt;
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() / 2);
  for (qsizetype i = 0; i < text.size(); i += 2) {
    const int high = HexDigitValue(text[i].unicode());
    const int low = HexDigitValue(text[i + 1].unicode());
    // One bad digit discards the bytes gathered so far; "3C" gives 3 * 16 + 12 = 60.
    if (high < 0 || low < 0) return std::nullopt;
    bytes.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  return bytes;
}

}  // namespace osd::text
