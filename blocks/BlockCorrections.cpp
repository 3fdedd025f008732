/*
 * Turns the text of an edit into a value to store plus the text the edit must show. The number
 * functions parse first and then either clamp or fall back, and they hand back the typed text
 * untouched when its value was accepted. Texts are measured in GBK bytes, not in characters,
 * because the records store bytes.
 */
#include "blocks/BlockCorrections.h"

#include <algorithm>

#include "text/IntegerText.h"
#include "text/TextBytes.h"

namespace osd::blocks {

namespace {

// The limits must fit T, since the result is cast to it. For a scale, "70000" gives 65535 and "0"
// gives 1, each with its text rewritten.
template <typename T>
Corrected<T> Clamped(const QString& text, int low, int high, int whenInvalid) {
  const auto number = text::IntegerText(text);
  if (!number) return {static_cast<T>(whenInvalid), QString::number(whenInvalid)};
  const int value = std::clamp(*number, low, high);
  return {static_cast<T>(value), value == *number ? text : QString::number(value)};
}

constexpr int kMinFormatBytes = 8;
constexpr int kMaxDateFormatBytes = 10;
constexpr int kMaxTimeFormatBytes = 8;

}  // namespace

// Out of range is not clamped: with max 575 and fallback 0, "600" gives 0.
Corrected<uint16_t> CorrectCoordinate(const QString& text, int max, int fallback) {
  const auto number = text::IntegerText(text);
  if (number && *number >= 0 && *number <= max) return {static_cast<uint16_t>(*number), text};
  return {static_cast<uint16_t>(fallback), QString::number(fallback)};
}

Corrected<int16_t> CorrectBaseValue(const QString& text) { return Clamped<int16_t>(text, -32767, 32767, 0); }

Corrected<uint16_t> CorrectScale(const QString& text) { return Clamped<uint16_t>(text, 1, 65535, 1000); }

Corrected<int16_t> CorrectAlarmThreshold(const QString& text) { return Clamped<int16_t>(text, 0, 4095, 0); }

Corrected<uint8_t> CorrectCount(const QString& text, uint8_t stored) {
  const auto number = text::IntegerText(text);
  if (number && *number >= 0 && *number <= 255) return {static_cast<uint8_t>(*number), text};
  return {stored, QString::number(stored)};
}

Corrected<uint32_t> CorrectMemoryAddress(const QString& text) {
  const auto number = text::IntegerText(QStringLiteral("0x") + text);
  if (!number) return {0, QStringLiteral("0")};
  return {static_cast<uint32_t>(*number), text};
}

QString FitGbkText(const QString& text, int maxBytes) {
  QString fitted;
  int used = 0;
  for (qsizetype i = 0; i < text.size();) {
    // One character, a surrogate pair included.
    const qsizetype width = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, width);
    i += width;
    const qsizetype bytes = text::GbkLength(character);
    if (bytes < 0) continue;
    // Stops at the first character that does not fit, so a shorter one later cannot slip in and
    // leave a gap in the text.
    if (used + bytes > maxBytes) break;
    used += static_cast<int>(bytes);
    fitted += character;
  }
  return fitted;
}

CorrectedFormat CorrectDateTimeFormat(const QString& text, bool isDate) {
  QString fitted = FitGbkText(text, isDate ? kMaxDateFormatBytes : kMaxTimeFormatBytes);
  QByteArray bytes = text::GbkBytes(fitted).value_or(QByteArray());
  // Bytes and shown text grow together, so both describe the same format: "xx:xx" gets three
  // spaces in each.
  while (bytes.size() < kMinFormatBytes) {
    bytes += ' ';
    fitted += u' ';
  }
  return {bytes, fitted};
}

}  // namespace osd::blocks
