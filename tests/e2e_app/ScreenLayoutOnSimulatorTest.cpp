/*
 * Drives the main window by its buttons against a running simulator and compares the screen
 * layout's picture with the one the simulator saves. The window and the chip meet through a link
 * in one temporary folder. The order matters: both commands run first, the layout is opened and
 * its picture taken, and then the chip is destroyed so that its snapshot file exists to be read.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "ScriptedDesktop.h"
#include "app/AppDirectory.h"
#include "app/MainWindow.h"
#include "app/OverlayPages.h"
#include "app/ScreenLayout.h"
#include "sim/SimulatorHost.h"

using namespace osd::app;
using namespace osd::sim;

namespace {

// Points that differ between two pictures of the field, as "x,y" (the first few).
QStringList Differences(const QImage& a, const QImage& b) {
  // The loops run over a's size, so the caller checks first that both pictures are equally large.
  // Both conditions stop at ten points, which keeps a failure message short.
  QStringList points;
  for (int y = 0; y < a.height() && points.size() < 10; ++y)
    for (int x = 0; x < a.width() && points.size() < 10; ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) points << QStringLiteral("%1,%2").arg(x).arg(y);
  return points;
}

int WhitePoints(const QImage& picture, const QRect& area) {
  int count = 0;
  // QRect's bottom and right still belong to the area, hence <=: a height of 40 from 10 ends at
  // 49.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += picture.pixel(x, y) == qRgb(255, 255, 255);
  return count;
}

TEST(ScreenLayoutOnSimulator, ShowsWhatTheSimulatorsSnapshotShowsAfterAStringAndAPicture) {
  QTemporaryDir folder;
  ScriptedDesktop desktop;
  SimulatorOptions options;
  options.linkName = QStringLiteral("COM1");
  options.linkFolder = folder.path();
  options.snapshotPath = folder.filePath(QStringLiteral("screen.png"));
  // Held by pointer so that the test can end the chip before the window.
  auto chip = std::make_unique<SimulatorHost>(options);
  ASSERT_TRUE(chip->ok()) << chip->error().toStdString();

  MainWindow window({AppDirectoryFrom(folder.path()), nullptr, [] { return QStringList(); }, &desktop});
  window.FinishStartup();
  const auto status = [&window] { return window.findChild<QLabel*>(QStringLiteral("StatusLine"))->text(); };
  window.findChild<QLineEdit*>(QStringLiteral("EditString"))->setText(QStringLiteral("AB叠加"));
  window.findChild<QPushButton*>(QStringLiteral("BtnStringCmd"))->click();
  EXPECT_EQ(status(), "字符叠加命令成功：请查看通信数据记录以获得更多信息");
  // At 300 the picture lies right of the area in which the string's points are counted, x = 0 to
  // 299, so neither count can pass on the other's points.
  window.findChild<QLineEdit*>(QStringLiteral("EditImageLeft"))->setText(QStringLiteral("300"));
  window.findChild<QPushButton*>(QStringLiteral("BtnImageCmd"))->click();
  EXPECT_EQ(status(), "图象叠加命令成功：请查看通信数据记录以获得更多信息");

  // Opened after the commands: it shows them all the same.
  window.findChild<QAbstractButton*>(QStringLiteral("BtnScreenLayout"))->click();
  const QImage shown = window.findChild<ScreenLayout*>()->ChipPicture().convertToFormat(QImage::Format_RGB32);
  chip.reset();  // writes its last picture
  const QImage snapshot = QImage(options.snapshotPath).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), snapshot.size());
  EXPECT_TRUE(Differences(shown, snapshot).isEmpty()) << Differences(shown, snapshot).join(' ').toStdString();
  // Both commands drew: the picture in its 40 x 40 points, the string elsewhere.
  EXPECT_GT(WhitePoints(shown, QRect(300, 10, 40, 40)), 20);
  EXPECT_GT(WhitePoints(shown, QRect(0, 0, 300, 512)), 100);
}

}  // namespace
