/*
 * Parses a whole text as one 32-bit integer. IntegerText skips leading blanks, picks the base from
 * the prefix and hands the rest to Digits, which must read to the very end of the text.
 */
#include "text/IntegerText.h"

#include "text/HexText.h"

namespace osd::text {

namespace {

// HexDigitValue also accepts letters, so base 10 needs the comparison: 'A' is 10, not below 10,
// and becomes -1.
int DigitValue(QChar c, int base) {
  const int v = HexDigitValue(c.unicode());
  return v < base ? v : -1;
}

// Reads digits from pos to the end; nullopt on no digits, a bad digit or a
// value past limit.
std::optional<uint64_t> Digits(const QString& text, qsizetype pos, int base, uint64_t limit) {
  if (pos >= text.size()) return std::nullopt;
  uint64_t value = 0;
  for (; pos < text.size(); ++pos) {
    const int d = DigitValue(text[pos], base);
    if (d < 0) return std::nullopt;
    value = value * base + d;
    // Checking after every digit keeps value small enough that the next multiplication cannot
    // overflow 64 bits, however long the text.
    if (value > limit) return std::nullopt;
  }
  return value;
}

qsizetype HexPrefixLength(const QString& text, qsizetype pos) {
  const QStringView rest = QStringView(text).mid(pos);
  if (rest.startsWith(u"0x") || rest.startsWith(u"0X")) return 2;
  if (rest.startsWith(u'$') || rest.startsWith(u'x') || rest.startsWith(u'X')) return 1;
  return 0;
}

}  // namespace

std::optional<int32_t> IntegerText(const QString& text) {
  qsizetype pos = 0;
  while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t')) ++pos;

  // The prefix is looked for before the sign, so "-$10" is invalid.
  if (const qsizetype prefix = HexPrefixLength(text, pos)) {
    const auto value = Digits(text, pos + prefix, 16, 0xFFFFFFFFull);
    if (!value) return std::nullopt;
    // FFFFFFFF becomes -1.
    return static_cast<int32_t>(static_cast<uint32_t>(*value));
  }

  bool negative = false;
  if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
    negative = text[pos] == u'-';
    ++pos;
  }
  const uint64_t limit = negative ? 0x80000000ull : 0x7FFFFFFFull;
  const auto value = Digits(text, pos, 10, limit);
  if (!value) return std::nullopt;
  // Negated in 64 bits because 2147483648, allowed after a minus, does not fit int32_t.
  return static_cast<int32_t>(negative ? -static_cast<int64_t>(*value) : static_cast<int64_t>(*value));
}

}  // namespace osd::text
