// Ctrl-C, SIGTERM and SIGHUP stop osdctl with status 128 + the signal once
// the port is closed, its settings restored and its lock file removed: a
// download in any of its waits, anything else at once.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "BitmapFiles.h"
#include "FontLibrary.h"
#include "Osdctl.h"
#include "PseudoTerminal.h"
#include "WaitFor.h"
#include "link/PortLock.h"
#include "link/SerialLink.h"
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

QString LockFile(const QString& device) {
  return QDir(QStringLiteral("/run/lock")).filePath(osd::link::PortLock::FileName(device));
}

// A chip whose erase takes as long as a real one: 100 s for 16 MB.
SimulatorOptions SlowEraseChip() {
  SimulatorOptions options;
  options.chip.probeRate = 115200;
  options.chip.capacityCode = 7;
  options.chip.eraseScale = 1.0;
  options.lineTiming = true;
  return options;
}

struct Stopped {
  Ran ran;
  int64_t afterSignalMs = 0;
};

// Starts osdctl, waits until the chip has taken its first command and
// osdctl waits for the answer, sends the signals and waits for the end.
Stopped StopDuringTheFirstWait(const SimulatorHost& chip, const QStringList& arguments, const QString& folder,
                               std::initializer_list<int> stops) {
  QProcess process;
  Start(process, arguments, folder);
  EXPECT_TRUE(WaitFor([&] { return chip.CommandCount() >= 1; }, 20000));
  QThread::msleep(300);
  QElapsedTimer sinceSignal;
  sinceSignal.start();
  for (const int signal : stops) EXPECT_EQ(::kill(static_cast<pid_t>(process.processId()), signal), 0);
  Stopped stopped{Finished(process), 0};
  stopped.afterSignalMs = sinceSignal.elapsed();
  return stopped;
}

// An external library download on a chip of 16 MB that erases as slowly as
// a real one, stopped by signals while it waits for the erase.
struct SlowErase {
  SimulatorHost chip{SlowEraseChip()};
  QTemporaryDir folder;
  std::vector<uint8_t> settings;

  SlowErase() {
    EXPECT_TRUE(chip.ok()) << chip.error().toStdString();
    EXPECT_TRUE(WriteFileBytes(folder.filePath("lib.font"), FontLibrary(4096)));
    settings = LineSettings(chip.devicePath());
  }
  Stopped Stop(std::initializer_list<int> stops) {
    return StopDuringTheFirstWait(
        chip, {"--record", "--port", chip.devicePath(), "--baud", "115200", "font", "external", "lib.font"},
        folder.path(), stops);
  }
  void ExpectPortPutBack() const {
    EXPECT_EQ(LineSettings(chip.devicePath()), settings);
    EXPECT_FALSE(QFile::exists(LockFile(chip.devicePath())));
  }
};

TEST(OsdctlStopSignals, EndTheEraseWaitOfA16MBLibraryAtOnceAndPutThePortBack) {
  struct Case {
    int signal;
    int status;
  };
  for (const Case c : {Case{SIGINT, 130}, Case{SIGTERM, 143}, Case{SIGHUP, 129}}) {
    SCOPED_TRACE(strsignal(c.signal));
    SlowErase run;
    const Stopped stopped = run.Stop({c.signal});
    EXPECT_EQ(stopped.ran.status, c.status);
    EXPECT_LT(stopped.afterSignalMs, 300);
    EXPECT_TRUE(stopped.ran.err.endsWith("字库下载已取消\n")) << stopped.ran.err.toStdString();
    EXPECT_TRUE(stopped.ran.out.endsWith("擦除存储器已取消\n\n")) << stopped.ran.out.toStdString();
    run.ExpectPortPutBack();
    EXPECT_EQ(run.chip.CommandCount(), 1) << "no block after the erase";
  }
}

TEST(OsdctlStopSignals, EndThePowerUpProgramsEraseWaitAtOnce) {
  SimulatorOptions options;
  options.chip.probeRate = 115200;
  options.faults.silentAt = 1;  // the erase is never answered: a 5 s wait
  SimulatorHost chip(options);
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  QTemporaryDir folder;
  ASSERT_TRUE(WriteFileBytes(folder.filePath("cmd.txt"), "55 AA 01 01 01 03 00\r\n"));

  const Stopped stopped = StopDuringTheFirstWait(
      chip, {"--port", chip.devicePath(), "--baud", "115200", "program", "cmd.txt"}, folder.path(), {SIGINT});

  EXPECT_EQ(stopped.ran.status, 130);
  EXPECT_LT(stopped.afterSignalMs, 300);
  EXPECT_TRUE(stopped.ran.err.endsWith("下载已取消\n")) << stopped.ran.err.toStdString();
  EXPECT_FALSE(QFile::exists(LockFile(chip.devicePath())));
}

// A second signal does not wait for the orderly stop, yet still leaves the
// port as it found it. Sent together, either may be taken first: the status
// is that of the first.
TEST(OsdctlStopSignals, ASecondSignalEndsAtOnceAndStillPutsThePortBack) {
  SlowErase run;
  const Stopped stopped = run.Stop({SIGTERM, SIGINT});
  EXPECT_TRUE(stopped.ran.status == 143 || stopped.ran.status == 130) << stopped.ran.status;
  EXPECT_LT(stopped.afterSignalMs, 300);
  EXPECT_TRUE(stopped.ran.err.contains("the port is put back")) << stopped.ran.err.toStdString();
  run.ExpectPortPutBack();
  // Nothing holds it: the next opening has it at once.
  osd::link::SerialLink link([&run](const QString&) { return run.chip.devicePath(); });
  EXPECT_TRUE(link.OpenPort("COM1", 115200));
}

}  // namespace
