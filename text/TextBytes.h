#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace osd::text {

// Text typed by the user goes to the chip as its GBK bytes, without a
// terminator. A character GBK cannot encode makes the whole text unencodable:
// it is never sent as "?".
std::optional<QByteArray> GbkBytes(const QString& text);

// The length of text in GBK bytes, or -1 when it cannot be encoded. Edit limits
// are counted with this.
qsizetype GbkLength(const QString& text);

// Decodes GBK bytes (chip replies, files); undecodable bytes become U+FFFD.
QString GbkText(const QByteArray& bytes);

}  // namespace osd::text
