/*
 * Checks the simulator's window in two ways. The first test sends commands through the tool's
 * serial link to a simulator host and compares what the window paints with the snapshot file the
 * host leaves behind. The second starts the simulator as a separate process with no display to use
 * and checks how it exits. In the first, the window and the tool both refer to the host, so they
 * must be gone before it is destroyed, and the snapshot may be read only after that.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "ToolOnSimulator.h"
#include "command/Transaction.h"
#include "sim/ScreenWindow.h"
#include "sim/SimulatorHost.h"

using namespace osd::command;
using namespace osd::sim;

namespace {

using Bytes = std::vector<uint8_t>;

bool Send(ToolOnSimulator& tool, uint8_t code, const Bytes& payload) {
  CommandStyle style;
  style.operation = QStringLiteral("测试");
  style.payloadMustBeOne = true;
  return RunCommand(tool.bench, style, code, payload);
}

// Both pictures must be in one format, because QImage's comparison treats images of different
// formats as unequal.
QImage Grab(const ScreenWindow& window) {
  return window.findChild<QWidget*>(QStringLiteral("Screen"))->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ScreenWindow, ShowsTheSnapshotsPictureAtOneAndTwoTimesItsSize) {
  QTemporaryDir folder;
  SimulatorOptions options;
  options.snapshotPath = folder.filePath(QStringLiteral("screen.png"));
  auto chip = std::make_unique<SimulatorHost>(options);
  ASSERT_TRUE(chip->ok()) << chip->error().toStdString();
  QImage once, twice;
  {
    ScreenWindow window(*chip, 9600);
    window.show();
    ToolOnSimulator tool(*chip);
    // Coordinates are two bytes each, high byte first, so 0x01 0x2C is 300 and the box runs from
    // (30, 25) to (300, 100).
    ASSERT_TRUE(Send(tool, 0x08, {0x90, 0x22, 0, 30, 0, 25, 0x01, 0x2C, 0, 100, 'O', 'S', 'D'}));  // a string
    // This area spans (20, 120) to (200, 160), below the string's box, so the point (100, 150)
    // checked later belongs to the fill alone.
    ASSERT_TRUE(Send(tool, 0x0A, {0x20, 0, 20, 0, 120, 0, 200, 0, 160}));  // a filled background area
    window.Refresh();
    once = Grab(window);
    window.SetZoom(2);
    twice = Grab(window);
    const QString status = window.findChild<QLabel*>(QStringLiteral("StatusLine"))->text();
    EXPECT_TRUE(status.contains(chip->devicePath())) << status.toStdString();
    EXPECT_TRUE(status.contains(QStringLiteral("9600 baud"))) << status.toStdString();
    EXPECT_TRUE(status.endsWith(QStringLiteral("last command: clear and fill"))) << status.toStdString();
  }
  chip.reset();  // the snapshot's last picture is written on the way out

  const QImage snapshot = QImage(options.snapshotPath).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(snapshot.size(), QSize(576, 512));
  EXPECT_EQ(snapshot.pixel(100, 150), qRgb(0, 0, 0)) << "the filled area";
  EXPECT_TRUE(once == snapshot);
  // The fast transformation repeats points without smoothing, so at zoom 2 each point must be an
  // exact 2 x 2 block.
  EXPECT_TRUE(twice == snapshot.scaled(1152, 1024, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

TEST(Osdsim, AWindowWithNoDisplayIsRefusedBeforeTheDeviceIsMade) {
  QTemporaryDir folder;
  QProcess osdsim;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The test's own main() sets QT_QPA_PLATFORM to offscreen when it is empty; inherited by the
  // child, that would count as a platform to run on.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  osdsim.setProcessEnvironment(environment);
  osdsim.start(OSDSIM, {"--window", "--link", "COM1", "--dir", folder.path()});
  ASSERT_TRUE(osdsim.waitForFinished(10000));
  EXPECT_EQ(osdsim.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(osdsim.exitCode(), 2);
  EXPECT_TRUE(osdsim.readAllStandardOutput().isEmpty()) << "no device path";
  EXPECT_TRUE(osdsim.readAllStandardError().startsWith("osdsim: --window needs a display"));
  EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("COM1"))));
}

}  // namespace
