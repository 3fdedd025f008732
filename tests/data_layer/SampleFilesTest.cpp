#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <set>

namespace {

// The head the animation command checks before it decodes a frame: "BM" and
// one bit per point.
bool IsOneBitBitmap(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(54);
  return head.size() == 54 && head.startsWith("BM") && head.at(28) == 1;
}

// The drawn points must decode as exactly black: only those reach the chip.
TEST(SampleFiles, AreOneBitBitmapsOfBlackOnWhiteInTheirSizes) {
  struct Case {
    QString name;
    QSize size;
  };
  std::vector<Case> cases = {{"screen.bmp", {410, 280}}};
  for (int frame = 1; frame <= 7; ++frame)
    cases.push_back({QString("animation/%1.bmp").arg(frame), {32, 32}});
  std::set<QByteArray> frames;
  for (const Case& sample : cases) {
    SCOPED_TRACE(sample.name.toStdString());
    const QString path = QString(OSD_SAMPLES) + "/" + sample.name;
    EXPECT_TRUE(IsOneBitBitmap(path));
    const QImage image(path);
    EXPECT_EQ(image.size(), sample.size);
    EXPECT_EQ(image.depth(), 1);
    EXPECT_TRUE(image.colorTable().contains(qRgb(0, 0, 0)));
    EXPECT_TRUE(image.colorTable().contains(qRgb(255, 255, 255)));
    QImage blank(image);
    blank.fill(Qt::white);
    EXPECT_NE(image, blank) << "nothing is drawn";
    if (sample.name.startsWith("animation"))
      frames.insert(
          QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
  }
  EXPECT_EQ(frames.size(), 7u) << "every frame of the animation differs";
}

}  // namespace
