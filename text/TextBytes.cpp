#include "text/TextBytes.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace osd::text {

namespace {

// The ideographs of Unicode's first CJK block, every one of them in GBK.
constexpr char16_t kFirstWholeIdeograph = 0x4E00;
constexpr char16_t kLastWholeIdeograph = 0x9FA5;

bool IsAscii(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

}  // namespace

std::optional<QByteArray> GbkBytes(const QString& text) {
  // GBK keeps ASCII as it is, a byte each. Only other text needs the
  // converter, whose first use loads the converter data: milliseconds at
  // start-up, where every edit checks its start value.
  if (IsAscii(text)) return text.toLatin1();
  QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
  if (!encoder.isValid()) return std::nullopt;
  QByteArray bytes = encoder.encode(text);
  if (encoder.hasError()) return std::nullopt;
  return bytes;
}

qsizetype GbkLength(const QString& text) {
  // ASCII takes a byte and every ideograph of the block GBK holds whole two;
  // only other text needs the converter.
  qsizetype length = 0;
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      length += 1;
    } else if (c.unicode() >= kFirstWholeIdeograph && c.unicode() <= kLastWholeIdeograph) {
      length += 2;
    } else {
      const auto bytes = GbkBytes(text);
      return bytes ? bytes->size() : -1;
    }
  }
  return length;
}

QString GbkText(const QByteArray& bytes) {
  QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
  if (!decoder.isValid()) return QString::fromLatin1(bytes);
  return decoder.decode(bytes);
}

}  // namespace osd::text
