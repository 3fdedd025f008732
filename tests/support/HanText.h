#pragma once
#include <QRegularExpression>
#include <QString>

// Whether text holds a Chinese character: what a text left untranslated in
// the English programs shows.
inline bool HasChinese(const QString& text) {
  static const QRegularExpression han(QStringLiteral("\\p{Han}"));
  return text.contains(han);
}
