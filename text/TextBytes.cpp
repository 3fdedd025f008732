#include "text/TextBytes.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace osd::text {

std::optional<QByteArray> GbkBytes(const QString& text) {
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
