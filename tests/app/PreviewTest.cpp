/*
 * Checks the built-in pictures, their conversion to a two-colour bitmap and the image page's
 * preview of them. The first two tests call the picture functions directly. The last two change
 * the window's lists and compare the page's bitmap with a fresh DrawPreview of the expected
 * picture, so they rest on the conversion test, which fixes its pixels by hand.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "WindowFixture.h"
#include "app/ImagePage.h"
#include "app/PreviewImage.h"
#include "data/BuiltInPictures.h"

using namespace osd::data;
using namespace osd::app;

namespace {

// Counts index 0, so it means black only while the colour table puts black there; its caller
// checks that first.
int BlackPoints(const QImage& bitmap) {
  int n = 0;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) n += bitmap.pixelIndex(x, y) == 0;
  return n;
}

}  // namespace

TEST(BuiltInPictures, FourDistinctLineDrawings) {
  for (int i = 0; i < builtin::kPictureCount; ++i) {
    const QImage picture = BuiltInPicture(i);
    ASSERT_EQ(picture.size(), QSize(40, 40));
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0) << "transparent ground";
    // Compares with the earlier pictures only, which covers each pair once: picture 3 meets 0, 1
    // and 2.
    for (int j = 0; j < i; ++j) EXPECT_NE(picture, BuiltInPicture(j));
  }
  EXPECT_TRUE(BuiltInPicture(4).isNull());
  EXPECT_TRUE(BuiltInPicture(-1).isNull());
}

TEST(DrawPreview, StrokesBecomeBlackAndEverythingElseWhite) {
  QImage picture(3, 2, QImage::Format_ARGB32);
  // The pixels at (1, 1) and (2, 1) keep this fill and must come out white, so the count at the
  // end is 2.
  picture.fill(Qt::transparent);
  picture.setPixel(0, 0, qRgba(0, 0, 0, 255));     // stroke
  picture.setPixel(1, 0, qRgba(0, 0, 0, 0));       // transparent black
  picture.setPixel(2, 0, qRgba(255, 255, 0, 255));  // a light colour
  picture.setPixel(0, 1, qRgba(40, 40, 40, 255));    // a dark one
  const QImage bitmap = DrawPreview(picture);
  ASSERT_EQ(bitmap.size(), QSize(3, 2));
  EXPECT_EQ(bitmap.format(), QImage::Format_Mono);
  EXPECT_EQ(bitmap.color(0), qRgb(0, 0, 0));
  EXPECT_EQ(bitmap.color(1), qRgb(255, 255, 255));
  EXPECT_EQ(bitmap.pixelIndex(0, 0), 0);
  EXPECT_EQ(bitmap.pixelIndex(1, 0), 1);
  EXPECT_EQ(bitmap.pixelIndex(2, 0), 1);
  EXPECT_EQ(bitmap.pixelIndex(0, 1), 0);
  EXPECT_EQ(BlackPoints(bitmap), 2);
}

TEST(Preview, SelectingAnotherPictureLeavesNoTraceOfThePrevious) {
  WindowFixture f;
  const ImagePage* page = f.Find<ImagePage>("TabImage");
  const QImage first = page->PreviewBitmap();
  EXPECT_EQ(first, DrawPreview(BuiltInPicture(0)));

  // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal is
  // emitted by hand.
  f.Find<QComboBox>("ComboImageSelect")->setCurrentIndex(2);
  emit f.Find<QComboBox>("ComboImageSelect")->activated(2);
  const QImage third = page->PreviewBitmap();
  EXPECT_EQ(third, DrawPreview(BuiltInPicture(2)));
  EXPECT_NE(third, first);
  // The label's pixmap may have another depth, so it is converted to one bit before the
  // comparison.
  EXPECT_EQ(f.Find<QLabel>("ImageOsd")->pixmap().toImage().convertToFormat(QImage::Format_Mono), third);
  EXPECT_EQ(f.Find<QLineEdit>("EditImageWidth")->text(), QStringLiteral("40"));
  EXPECT_EQ(f.Find<QLineEdit>("EditImageHeight")->text(), QStringLiteral("40"));
  // Shown three times its size in a fixed frame.
  EXPECT_EQ(f.Find<QLabel>("ImageOsd")->size(), QSize(120, 120));
  EXPECT_TRUE(f.Find<QLabel>("ImageOsd")->hasScaledContents());
}

TEST(Preview, EveryWiredListRedrawsTheChosenPicture) {
  WindowFixture f;
  for (const char* name : {"ComboLineWidth", "ComboLineMode", "ComboLineColor", "ComboDmaColor", "ComboDmaMode",
                           "ComboDmaBreak", "ComboDmaContinue", "ComboUserImageColor", "ComboUserLibBlock"}) {
    SCOPED_TRACE(name);
    // Steps to the next picture and wraps to 0 after the last, so a list that draws nothing leaves
    // the previous round's bitmap and fails.
    const int picture = (f.Find<QComboBox>("ComboImageSelect")->currentIndex() + 1) % builtin::kPictureCount;
    // Chosen without an event; the other list's change draws it.
    f.Find<QComboBox>("ComboImageSelect")->setCurrentIndex(picture);
    auto* combo = f.Find<QComboBox>(name);
    ASSERT_TRUE(combo);
    emit combo->activated(combo->currentIndex());
    EXPECT_EQ(f.Find<ImagePage>("TabImage")->PreviewBitmap(), DrawPreview(BuiltInPicture(picture)));
  }
}
