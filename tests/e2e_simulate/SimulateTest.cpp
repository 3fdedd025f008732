// osdbench --simulate: COM1 is an osdsim started as the tool's own child, the
// working folder gets nothing, and the simulator ends with the tool however
// the tool ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include "ScriptedDesktop.h"
#include "WaitFor.h"
#include "app/MainWindow.h"
#include "app/SimulatorChild.h"

using namespace osd::app;

namespace {

// The running children of parent whose program is name; one that has ended
// but was not yet reaped (a zombie) is not running.
QList<pid_t> RunningChildren(qint64 parent, const QByteArray& name) {
  QList<pid_t> children;
  const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    bool number = false;
    const pid_t pid = entry.toInt(&number);
    QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
    if (!number || !stat.open(QIODevice::ReadOnly)) continue;
    // "pid (name) state ppid ...": the name may hold blanks and brackets.
    const QByteArray line = stat.readAll();
    const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
    if (open < 0 || close < open) continue;
    const QList<QByteArray> rest = line.mid(close + 2).split(' ');
    if (rest.size() < 2 || line.mid(open + 1, close - open - 1) != name) continue;
    if (rest[1].toLongLong() == parent && rest[0] != "Z" && rest[0] != "X") children << pid;
  }
  return children;
}

bool Running(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  const char state = line.mid(line.lastIndexOf(')') + 2, 1).at(0);
  return state != 'Z' && state != 'X';
}

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
}

// Sets the working folder for the life of the object.
struct InFolder {
  QString before = QDir::currentPath();
  explicit InFolder(const QString& folder) { QDir::setCurrent(folder); }
  ~InFolder() { QDir::setCurrent(before); }
};

MainWindow* TheWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<MainWindow*>(widget)) return window;
  return nullptr;
}

// What a user sees while trying the tool on the simulator.
struct Seen {
  QList<pid_t> simulators;
  QString title;
  QString searchStatus;
  QString port;
  QString rate;
  QString stringStatus;
};

// Once the window and its string page are up: search from another port and
// rate, send a string, close the window.
void TryTheChip(MainWindow& window, Seen& seen) {
  const auto status = [&] { return window.findChild<QLabel*>(QStringLiteral("StatusLine"))->text(); };
  auto* port = window.findChild<QComboBox*>(QStringLiteral("UartPort"));
  auto* rate = window.findChild<QComboBox*>(QStringLiteral("UartBaud"));
  seen.simulators = RunningChildren(::getpid(), "osdsim");
  seen.title = window.windowTitle();
  port->setCurrentIndex(1);
  rate->setCurrentIndex(4);
  window.findChild<QPushButton*>(QStringLiteral("BtnSearchCmd"))->click();
  seen.searchStatus = status();
  seen.port = port->currentText();
  seen.rate = rate->currentText();
  window.findChild<QLineEdit*>(QStringLiteral("EditString"))->setText(QStringLiteral("模拟ABC"));
  window.findChild<QPushButton*>(QStringLiteral("BtnStringCmd"))->click();
  seen.stringStatus = status();
  window.close();
}

TEST(Simulate, TheWindowFindsTheChipOnCom1AndTheSimulatorEndsWithIt) {
  QTemporaryDir folder;
  // Not used: COM1 is the simulator's for this run.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), folder.filePath(QStringLiteral("COM1"))));
  InFolder working(folder.path());
  ScriptedDesktop desktop;
  const auto noSystemPorts = [] { return QStringList(); };

  Seen seen;
  QTimer whenUp;
  QObject::connect(&whenUp, &QTimer::timeout, [&] {
    MainWindow* window = TheWindow();
    if (!window || !window->isVisible()) return;
    // The user opens the string page; it may be built only then.
    window->findChild<QTabWidget*>(QStringLiteral("PageOsd"))->setCurrentIndex(1);
    if (!window->findChild<QPushButton*>(QStringLiteral("BtnStringCmd"))) return;
    whenUp.stop();
    TryTheChip(*window, seen);
  });
  whenUp.start(20);
  EXPECT_EQ(RunOsdBenchOnSimulator(*qApp, QStringLiteral(OSDSIM), {{}, nullptr, noSystemPorts, &desktop}), 0);

  EXPECT_EQ(seen.simulators.size(), 1);
  EXPECT_EQ(seen.title, "Lumetra(m)字符叠加芯片管理软件 - 模拟器");
  EXPECT_EQ(seen.searchStatus, "搜索成功：产品型号、串口号和通信速率已自动匹配");
  EXPECT_EQ(seen.port, "COM1");
  EXPECT_EQ(seen.rate, "9600");
  EXPECT_EQ(seen.stringStatus, "字符叠加命令成功：请查看通信数据记录以获得更多信息");
  for (pid_t simulator : seen.simulators) EXPECT_FALSE(Running(simulator));
  EXPECT_EQ(Entries(folder.path()), QStringList{QStringLiteral("COM1")});
  EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('\n').toStdString();
}

TEST(Simulate, WithoutASimulatorItSaysSoInOneLineAndShowsNoWindow) {
  QTemporaryDir folder;
  struct Case {
    QString program;
    int status;
    QString line;
  };
  const QString missing = folder.filePath(QStringLiteral("osdsim"));
  const Case cases[] = {
      {missing, 2, "osdbench: --simulate needs the simulator osdsim beside osdbench, and " + missing + " is not there\n"},
      {QStringLiteral("/bin/true"), 1, "osdbench: the simulator /bin/true gave no device\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunOsdBenchOnSimulator(*qApp, c.program), c.status);
    EXPECT_EQ(QString::fromStdString(testing::internal::GetCapturedStderr()), c.line);
    EXPECT_EQ(TheWindow(), nullptr);
  }
}

TEST(Simulate, TheProgramKilledTakesItsSimulatorWithItAndLeavesNothing) {
  // The simulator, orphaned, comes to this process, which reaps it.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  QTemporaryDir folder;
  QProcess tool;
  tool.setProgram(QStringLiteral(OSDBENCH));
  tool.setArguments({QStringLiteral("--simulate")});
  tool.setWorkingDirectory(folder.path());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  tool.setProcessEnvironment(environment);
  tool.start();
  ASSERT_TRUE(tool.waitForStarted());

  // The simulator says so on the tool's stderr once it has given the tool
  // its device; from then on it writes nothing the tool would read.
  QByteArray said;
  EXPECT_TRUE(WaitFor(
      [&] {
        tool.waitForReadyRead(20);
        said += tool.readAllStandardError();
        return said.contains("osdsim: answering at 9600 baud");
      },
      20000))
      << said.toStdString();
  const QList<pid_t> simulators = RunningChildren(tool.processId(), "osdsim");
  EXPECT_EQ(simulators.size(), 1);
  ASSERT_EQ(::kill(static_cast<pid_t>(tool.processId()), SIGKILL), 0);
  EXPECT_TRUE(tool.waitForFinished());

  for (pid_t simulator : simulators) {
    EXPECT_TRUE(WaitFor(
        [&] {
          ::waitpid(simulator, nullptr, WNOHANG);
          return !Running(simulator);
        },
        10000));
    if (Running(simulator)) ::kill(simulator, SIGKILL);  // a failed run leaves nothing either
  }
  EXPECT_TRUE(Entries(folder.path()).isEmpty());
}

}  // namespace
