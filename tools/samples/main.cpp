// Writes the sample files: animation/1.bmp .. 7.bmp and screen.bmp under the
// folder given as the only argument.
#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

#include "SampleDrawings.h"

namespace {

bool Save(const QImage& image, const QString& path) {
  if (image.save(path, "BMP")) return true;
  QTextStream(stderr) << "samplegen: cannot write " << path << "\n";
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);  // the caption needs the font database
  if (app.arguments().size() != 2) {
    QTextStream(stderr) << "usage: samplegen <output folder>\n";
    return 2;
  }
  const QDir out(app.arguments().at(1));
  if (!out.mkpath("animation")) {
    QTextStream(stderr) << "samplegen: cannot create " << out.filePath("animation") << "\n";
    return 1;
  }
  for (int frame = 0; frame < kAnimationFrameCount; ++frame) {
    if (!Save(AnimationFrame(frame), out.filePath(QString("animation/%1.bmp").arg(frame + 1))))
      return 1;
  }
  return Save(ScreenPicture(), out.filePath("screen.bmp")) ? 0 : 1;
}
