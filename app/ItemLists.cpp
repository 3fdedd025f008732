#include "app/ItemLists.h"

#include "overlay/DisplayAttributes.h"

namespace osd::app {

namespace items {

QStringList TwoColours() { return overlay::ColorModeCaptions().mid(0, 2); }

QStringList Speeds() {
  return {QStringLiteral("最快"), QStringLiteral("快速"), QStringLiteral("较快"), QStringLiteral("中上"),
          QStringLiteral("中下"), QStringLiteral("较慢"), QStringLiteral("慢速"), QStringLiteral("最慢")};
}

QStringList Numbers(int first, int last, const QString& suffix) {
  QStringList list;
  for (int n = first; n <= last; ++n) list << QString::number(n) + suffix;
  return list;
}

}  // namespace items

}  // namespace osd::app
