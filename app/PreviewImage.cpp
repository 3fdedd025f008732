/*
 * Reduces a picture to two colours by starting from an all-white bitmap and blackening the points
 * that pass the stroke test.
 */
#include "app/PreviewImage.h"

namespace osd::app {

namespace {
constexpr int kBlackIndex = 0;
constexpr int kWhiteIndex = 1;
}  // namespace

QImage BlankPreview(int width, int height) {
  QImage bitmap(width, height, QImage::Format_Mono);
  bitmap.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  bitmap.fill(kWhiteIndex);
  return bitmap;
}

// Grey 127 at alpha 128 is a stroke; grey 128, or alpha 127, is not.
bool IsStrokePoint(QRgb colour) { return qAlpha(colour) >= 128 && qGray(colour) < 128; }

QImage DrawPreview(const QImage& picture) {
  QImage bitmap = BlankPreview(picture.width(), picture.height());
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x)
      if (IsStrokePoint(source.pixel(x, y))) bitmap.setPixel(x, y, kBlackIndex);
  return bitmap;
}

}  // namespace osd::app
