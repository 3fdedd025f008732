/*
 * Runs osdctl against a simulated chip whose device another process holds with flock, and checks
 * what the user is told. Chip() puts a COM1 link to the device in the same temporary folder that
 * osdctl is run in, so the port can be named by device path or as COM1. A Flocker has to hold the
 * lock before osdctl starts, or the port would be free. Both tests end by checking that the chip
 * counted no command.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "BitmapFiles.h"
#include "FontLibrary.h"
#include "Osdctl.h"
#include "sim/SimulatorHost.h"

using namespace osd::sim;

namespace {

const QString kPortFailed = "通信失败：请检查串口是否存在或被其他程序占用";

// A chip answering at 115200, reached as COM1 through a link in folder.
SimulatorOptions Chip(const QTemporaryDir& folder) {
  SimulatorOptions options;
  options.chip.probeRate = 115200;
  options.chip.capacityCode = 3;
  options.linkName = QStringLiteral("COM1");
  options.linkFolder = folder.path();
  return options;
}

// flock(1) holding device until the test ends: another program using the port.
struct Flocker {
  QProcess process;
  explicit Flocker(const QString& device) {
    // With -o, flock closes its lock descriptor before it runs the command, so flock alone holds
    // the lock and killing it frees the port. "held" is printed only after the lock was taken,
    // which makes it the signal to wait for.
    process.start("flock", {"-o", device, "-c", "echo held; exec sleep 30"});
    // Stays false when nothing arrives within 10 seconds, so each test asserts it before going on.
    held = process.waitForReadyRead(10000) && process.readAll().startsWith("held");
  }
  ~Flocker() {
    process.kill();
    process.waitForFinished();
  }
  bool held = false;
};

TEST(OsdctlPorts, EveryPathThatProbesReportsABusyPortWithItsHolder) {
  QTemporaryDir folder;
  SimulatorHost chip(Chip(folder));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  const QString font = folder.filePath("lib.font");
  ASSERT_TRUE(WriteFileBytes(font, FontLibrary(8192)));  // a valid library: the file is checked first
  Flocker other(chip.devicePath());
  ASSERT_TRUE(other.held);
  // flock is started directly, without a shell around it, so the process number QProcess knows is
  // the one osdctl should name.
  const QString holder = QStringLiteral("被 flock（进程 %1）占用").arg(other.process.processId());
  const QString device = chip.devicePath();

  struct Case {
    QStringList arguments;
    QString err;
  };
  // A port given by device path is named by that path alone; one given as COM1 is followed by the
  // path of its link in brackets.
  const Case cases[] = {
      {{"--port", device, "--baud", "115200", "font", "external", font},
       kPortFailed + "\n串口" + device + holder + "：请关闭使用它的程序后再试\n"},
      {{"--port", device, "version"}, kPortFailed + "\n串口" + device + holder + "：请关闭使用它的程序后再试\n"},
      {{"--port", "COM1", "--baud", "115200", "search"},
       kPortFailed + "\n串口COM1（" + folder.filePath("COM1") + "）" + holder + "：请关闭使用它的程序后再试\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const Ran ran = Osdctl(c.arguments, folder.path());
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err, c.err);
  }

  // Searching every port keeps the search's message and lists the ports
  // that would not open.
  const Ran search = Osdctl({"search"}, folder.path());
  EXPECT_EQ(search.status, 1);
  // Only the start and the end are compared: the machine may have further ports that do not open,
  // and those would be listed in between.
  EXPECT_TRUE(search.err.startsWith("搜索失败：请检查产品是否正确连接到计算机串口\n以下串口无法打开：\n串口COM1（" +
                                    folder.filePath("COM1") + "）" + holder + "\n"))
      << search.err.toStdString();
  EXPECT_TRUE(search.err.endsWith("请关闭使用它的程序后再试\n")) << search.err.toStdString();
  EXPECT_EQ(chip.CommandCount(), 0);
}

TEST(OsdctlPorts, ListsWhatEachPortLeadsToWithoutOpeningIt) {
  QTemporaryDir folder;
  SimulatorHost chip(Chip(folder));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  Flocker other(chip.devicePath());  // a port in use is listed all the same
  ASSERT_TRUE(other.held);
  // The target does not exist, so this is a dangling link: COM2 is assigned but leads nowhere.
  ASSERT_TRUE(QFile::link("/dev/serial/by-id/usb-gone-if00-port0", folder.filePath("COM2")));
  // For /dev/pts/3, dropping the five characters of "/dev/" leaves "pts/3", which becomes "pts-3".
  const QString shortName = chip.devicePath().mid(5).replace('/', '-');  // pts-N

  const Ran text = Osdctl({"ports"}, folder.path());
  EXPECT_EQ(text.status, 0) << text.err.toStdString();
  const QStringList lines = text.out.split('\n', Qt::SkipEmptyParts);
  // COM1 to COM16 come first, linked or not. Lines after them depend on the machine's own ports,
  // hence a minimum and not an exact count.
  ASSERT_GE(lines.size(), 16);
  EXPECT_EQ(lines[0], "COM1 " + shortName + " " + folder.filePath("COM1") + " → " + chip.devicePath());
  EXPECT_EQ(lines[1], "COM2 - " + folder.filePath("COM2") + " → /dev/serial/by-id/usb-gone-if00-port0（设备不存在）");
  for (int n = 3; n <= 16; ++n) EXPECT_TRUE(lines[n - 1].startsWith(QStringLiteral("COM%1 ").arg(n)));
  for (int i = 16; i < lines.size(); ++i) EXPECT_TRUE(lines[i].startsWith("- ")) << lines[i].toStdString();

  const Ran json = Osdctl({"ports", "--json"}, folder.path());
  EXPECT_EQ(json.status, 0) << json.err.toStdString();
  const QJsonObject document = QJsonDocument::fromJson(json.out.toUtf8()).object();
  const QJsonArray ports = document["ports"].toArray();
  ASSERT_EQ(ports.size(), 16);
  EXPECT_EQ(ports[0]["port"].toString(), "COM1");
  EXPECT_EQ(ports[0]["device"].toString(), chip.devicePath());
  EXPECT_EQ(ports[0]["shortName"].toString(), shortName);
  EXPECT_EQ(ports[1]["device"].toString(), "");
  // Both outputs must agree: if the text had 18 lines, this array would hold 2 entries.
  EXPECT_EQ(document["unreached"].toArray().size(), lines.size() - 16);
  EXPECT_EQ(chip.CommandCount(), 0);
}

}  // namespace
