#pragma once
#include <QCoreApplication>
#include <QStringList>
#include <span>

namespace osd::command {

// A table of texts marked with QT_TRANSLATE_NOOP(context, ...), in the
// language loaded now, in table order.
inline QStringList Translated(const char* context, std::span<const char* const> texts) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(texts.size()));
  for (const char* text : texts) list << QCoreApplication::translate(context, text);
  return list;
}

}  // namespace osd::command
