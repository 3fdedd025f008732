#include "app/ItemLists.h"

#include "overlay/DisplayAttributes.h"

namespace osd::app {

namespace items {

QStringList TwoColours() { return overlay::ColorModeCaptions().mid(0, 2); }

QStringList Speeds() {
  return {QStringLiteral("最快"), QStringLiteral("快速"), QStringLiteral("较快"), QStringLiteral("中上"),
          QStringLiteral("中下"), QStringLiteral("较慢"), QStringLiteral("慢速"), QStringLiteral("最慢")};
}

QStringList MemoryCapacities() {
  return {QStringLiteral("无外部存储器"), QStringLiteral("外部256K字节"), QStringLiteral("外部512K字节"),
          QStringLiteral("外部1M字节"),   QStringLiteral("外部2M字节"),   QStringLiteral("外部4M字节"),
          QStringLiteral("外部8M字节"),   QStringLiteral("外部16M字节")};
}

QStringList PortNames() {
  QStringList list;
  for (int n = 1; n <= 16; ++n) list << QStringLiteral("COM%1").arg(n);
  return list;
}

QStringList BaudRates() {
  return {QStringLiteral("9600"),   QStringLiteral("19200"),  QStringLiteral("38400"),  QStringLiteral("57600"),
          QStringLiteral("115200"), QStringLiteral("230400"), QStringLiteral("345600"), QStringLiteral("460800")};
}

QStringList Numbers(int first, int last, const QString& suffix) {
  QStringList list;
  for (int n = first; n <= last; ++n) list << QString::number(n) + suffix;
  return list;
}

}  // namespace items

}  // namespace osd::app
