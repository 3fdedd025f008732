#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace osd::blocks {

// Each field of an information area is stored at every keystroke; a text
// that is not a valid value is replaced at once. Each function takes the
// edit's text and gives the value to store and the text the edit must show
// (the input itself when it was valid).
template <typename T>
struct Corrected {
  T value;
  QString text;
};

// A coordinate in 0..max; anything else stores and shows fallback.
Corrected<uint16_t> CorrectCoordinate(const QString& text, int max, int fallback);
// -32767..32767, clamped; not a number gives 0.
Corrected<int16_t> CorrectBaseValue(const QString& text);
// 1..65535, clamped; not a number gives 1000.
Corrected<uint16_t> CorrectScale(const QString& text);
// 0..4095, clamped; not a number gives 0.
Corrected<int16_t> CorrectAlarmThreshold(const QString& text);
// 0..255; anything else keeps the stored count and shows it again.
Corrected<uint8_t> CorrectCount(const QString& text, uint8_t stored);
// Hexadecimal digits without prefix; not a number gives 0.
Corrected<uint32_t> CorrectMemoryAddress(const QString& text);

// The longest start of text whose GBK bytes fit in maxBytes, cut between
// characters, without characters GBK cannot encode.
QString FitGbkText(const QString& text, int maxBytes);

// A date or time format: never shorter than 8 bytes (spaces appended); a date
// format may have up to 10 bytes, a time format is cut to 8.
struct CorrectedFormat {
  QByteArray bytes;
  QString text;
};
CorrectedFormat CorrectDateTimeFormat(const QString& text, bool isDate);

}  // namespace osd::blocks
