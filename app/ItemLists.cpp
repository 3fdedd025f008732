/*
 * Builds the item texts anew on each call, so the translated ones follow the language in use at
 * that moment.
 */
#include "app/ItemLists.h"

#include <QCoreApplication>

#include "overlay/DisplayAttributes.h"

namespace osd::app {

namespace items {

// Taken from the front, so indexes 0 and 1 mean the same as in the full list.
QStringList TwoColours() { return overlay::ColorModeCaptions().mid(0, 2); }

QStringList Speeds() {
  // Only the source texts are static; translating them here would keep the first call's language.
  static const char* const speeds[] = {
      QT_TRANSLATE_NOOP("osd::app::ItemLists", "最快"), QT_TRANSLATE_NOOP("osd::app::ItemLists", "快速"),
      QT_TRANSLATE_NOOP("osd::app::ItemLists", "较快"), QT_TRANSLATE_NOOP("osd::app::ItemLists", "中上"),
      QT_TRANSLATE_NOOP("osd::app::ItemLists", "中下"), QT_TRANSLATE_NOOP("osd::app::ItemLists", "较慢"),
      QT_TRANSLATE_NOOP("osd::app::ItemLists", "慢速"), QT_TRANSLATE_NOOP("osd::app::ItemLists", "最慢")};
  QStringList list;
  for (const char* speed : speeds) list << QCoreApplication::translate("osd::app::ItemLists", speed);
  return list;
}

// Both ends are included; first above last gives an empty list.
QStringList Numbers(int first, int last, const QString& suffix) {
  QStringList list;
  for (int n = first; n <= last; ++n) list << QString::number(n) + suffix;
  return list;
}

}  // namespace items

}  // namespace osd::app
