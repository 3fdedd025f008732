#include "text/TextBytes.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace osd::text {

namespace {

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
  const auto bytes = GbkBytes(text);
  return bytes ? bytes->size() : -1;
}

QString GbkText(const QByteArray& bytes) {
  QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
  if (!decoder.isValid()) return QString::fromLatin1(bytes);
  return decoder.decode(bytes);
}

}  // namespace osd::text
