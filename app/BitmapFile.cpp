#include "app/BitmapFile.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

namespace osd::app {

namespace {

constexpr int kHeadSize = 62;  // file head, information head, two palette entries

void Put16(QByteArray& head, int offset, quint16 value) {
  qToLittleEndian(value, head.data() + offset);
}
void Put32(QByteArray& head, int offset, quint32 value) {
  qToLittleEndian(value, head.data() + offset);
}

QByteArray BitmapHead(int width, int height, quint32 imageSize) {
  QByteArray head(kHeadSize, '\0');
  head[0] = 'B';
  head[1] = 'M';
  Put32(head, 2, kHeadSize + imageSize);
  Put32(head, 10, kHeadSize);
  Put32(head, 14, 40);
  Put32(head, 18, static_cast<quint32>(width));
  Put32(head, 22, static_cast<quint32>(height));
  Put16(head, 26, 1);  // planes
  Put16(head, 28, 1);  // bits per point
  Put32(head, 34, imageSize);
  Put32(head, 58, 0x00FFFFFF);  // palette entry 1 white; entry 0 stays black
  return head;
}

}  // namespace

bool CreateBitmapFile(const QString& path, int width, int height, int colourIndex) {
  if (static_cast<unsigned>(colourIndex) >= 2 || width < 0 || height < 0) return false;
  const quint32 rowBytes = (static_cast<quint32>(width) + 31) / 32 * 4;
  const quint32 imageSize = rowBytes * static_cast<quint32>(height);

  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray head = BitmapHead(width, height, imageSize);
  const QByteArray row(rowBytes, colourIndex == 0 ? '\0' : '\xFF');
  bool written = file.write(head) == head.size();
  for (int y = 0; written && y < height; ++y) written = file.write(row) == row.size();
  // A full disk shows only when the buffer goes out: a short file must not
  // pass for a good one.
  written = written && file.flush();
  file.close();
  return written;
}

}  // namespace osd::app
