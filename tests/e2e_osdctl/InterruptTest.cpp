// Ctrl-C stops osdctl with status 130 once the port is closed and its
// settings are restored: a download after the block in flight, anything
// else at once.
#include <gtest/gtest.h>
#include <signal.h>

#include <QTemporaryDir>

#include "BitmapFiles.h"
#include "FontLibrary.h"
#include "Osdctl.h"
#include "PseudoTerminal.h"
#include "WaitFor.h"
#include "sim/SimulatorHost.h"

using namespace osd::sim;

namespace {

void Interrupt(const QProcess& process) { ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0); }

TEST(OsdctlInterrupt, ADownloadStopsAfterTheBlockInFlightAndLeavesThePortFree) {
  SimulatorOptions options;
  options.chip.probeRate = 57600;
  options.chip.capacityCode = 3;
  options.lineTiming = true;  // about 25 ms a block at 57600
  SimulatorHost chip(options);
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  QTemporaryDir folder;
  const QByteArray library = FontLibrary(64 * 1024);
  const QString font = folder.filePath("lib.font");
  ASSERT_TRUE(WriteFileBytes(font, library));

  QProcess process;
  Start(process, {"--record", "--port", chip.devicePath(), "--baud", "57600", "font", "external", font});
  ASSERT_TRUE(WaitFor([&] { return chip.CommandCount() >= 10; }, 20000));
  Interrupt(process);
  const Ran ran = Finished(process);

  EXPECT_EQ(ran.status, 130);
  EXPECT_TRUE(ran.err.endsWith("字库下载已取消\n")) << ran.err.toStdString();
  EXPECT_TRUE(ran.out.endsWith("写入存储器已取消\n\n")) << ran.out.toStdString();
  EXPECT_LT(chip.CommandCount(), 1 + 512 / 2);
  QFile file(font);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), library);

  // Closed and unlocked: the next run has the port at once.
  const Ran next = Osdctl({"--port", chip.devicePath(), "--baud", "57600", "version"});
  EXPECT_EQ(next.status, 0) << next.err.toStdString();
}

TEST(OsdctlInterrupt, ASearchStopsAtOnceAndRestoresThePort) {
  PseudoTerminal line;  // nothing answers
  ASSERT_TRUE(line.ok());
  const std::vector<uint8_t> settings = line.SlaveSettings();

  QProcess process;
  Start(process, {"--port", line.slavePath(), "search"});
  ASSERT_FALSE(line.Read(1, 5000).empty()) << "the first probe";
  Interrupt(process);
  const Ran ran = Finished(process);

  EXPECT_EQ(ran.status, 130);
  EXPECT_TRUE(ran.err.endsWith("osdctl: interrupted\n")) << ran.err.toStdString();
  EXPECT_LT(line.Read(8, 100).size(), 7u) << "the search did not go on through its eight rates";
  EXPECT_EQ(line.SlaveSettings(), settings);
}

}  // namespace
