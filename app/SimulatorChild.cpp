#include "app/SimulatorChild.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/Startup.h"

namespace osd::app {

namespace {

// osdsim prints its device once its application and pseudo-terminal are
// made; with a window on a busy machine that may take some seconds.
constexpr int kDeviceWaitMs = 20000;
// osdsim looks for its end signal five times a second.
constexpr int kEndWaitMs = 5000;

constexpr int kNotFound = 2;
constexpr int kFailed = 1;

// Platforms that show nothing to the user: the simulator's window would be
// seen by nobody either.
bool ShowsWindows() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

SimulatorChild::~SimulatorChild() {
  if (process_.state() == QProcess::NotRunning) return;
  // SIGTERM first: osdsim ends its own way, closing its window.
  process_.terminate();
  if (!process_.waitForFinished(kEndWaitMs)) {
    process_.kill();
    process_.waitForFinished();
  }
}

SimulatorChild::Started SimulatorChild::Start(const QString& program, bool window) {
  if (!QFileInfo(program).isExecutable()) {
    error_ = QStringLiteral("--simulate needs the simulator osdsim beside osdbench, and %1 is not there")
                 .arg(QDir::toNativeSeparators(program));
    return Started::NotFound;
  }
  process_.setProgram(program);
  process_.setArguments(window ? QStringList{QStringLiteral("--window")} : QStringList{});
  process_.setStandardInputFile(QProcess::nullDevice());
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);  // its reasons, on our stderr
  // Run in the child between fork and exec, so only system calls. The
  // simulator gets SIGTERM when this program dies, however it dies; if it
  // died before the request took hold, the child has a new parent already.
  const pid_t parent = ::getpid();
  process_.setChildProcessModifier([parent] {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(1);
  });
  process_.start();
  if (!process_.waitForStarted()) {
    error_ = QStringLiteral("cannot start %1: %2").arg(program, process_.errorString());
    return Started::Failed;
  }
  if (!ReadDevicePath()) {
    error_ = QStringLiteral("the simulator %1 gave no device").arg(program);
    return Started::Failed;
  }
  return Started::Yes;
}

// Its first line on standard output is the device's path.
bool SimulatorChild::ReadDevicePath() {
  const QDeadlineTimer deadline(kDeviceWaitMs);
  while (!process_.canReadLine()) {
    if (!process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return false;
  }
  const QString path = QString::fromLocal8Bit(process_.readLine()).trimmed();
  if (!path.startsWith(QLatin1Char('/')) || !QFileInfo::exists(path)) return false;
  devicePath_ = path;
  return true;
}

QString SimulatorBeside() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("osdsim")); }

int RunOsdBenchOnSimulator(QApplication& app, const QString& program, WindowSetup setup) {
  SimulatorChild simulator;
  const SimulatorChild::Started started = simulator.Start(program, ShowsWindows());
  if (started != SimulatorChild::Started::Yes) {
    std::fprintf(stderr, "osdbench: %s\n", qPrintable(simulator.error()));
    return started == SimulatorChild::Started::NotFound ? kNotFound : kFailed;
  }
  setup.simulatorDevice = simulator.devicePath();
  return RunOsdBench(app, std::move(setup));
}

}  // namespace osd::app
