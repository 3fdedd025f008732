#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "PseudoTerminal.h"
#include "link/PortHolder.h"
#include "link/PortLock.h"
#include "link/SerialLink.h"

using namespace osd::link;

namespace {

// A process folder of our own making: processes with their command names and
// open files, and a lock folder.
class ProcessTree {
 public:
  ProcessTree() {
    QDir(root_.path()).mkpath("proc");
    QDir(root_.path()).mkpath("lock");
    QFile device(this->device());
    device.open(QIODevice::WriteOnly);
  }

  QString proc() const { return root_.filePath("proc"); }
  QString locks() const { return root_.filePath("lock"); }
  QString device() const { return root_.filePath("ttyUSB0"); }
  QString folder() const { return root_.path(); }

  QString Process(int pid, const QByteArray& name) const {
    const QString folder = proc() + "/" + QString::number(pid);
    QDir().mkpath(folder + "/fd");
    QFile comm(folder + "/comm");
    comm.open(QIODevice::WriteOnly);
    comm.write(name + "\n");
    return folder;
  }
  void Opens(int pid, int fd, const QString& file) const {
    QFile::link(file, proc() + "/" + QString::number(pid) + "/fd/" + QString::number(fd));
  }
  void LockFile(const QByteArray& text) const {
    QFile file(QDir(locks()).filePath(PortLock::FileName(device())));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text);
  }

 private:
  QTemporaryDir root_;
};

TEST(PortHolder, ALockFileNamesItsProcessWhileItRuns) {
  ProcessTree tree;
  tree.Process(812, "ModemManager");
  struct Case {
    QByteArray lockFile;
    PortHolder holder;
  };
  const Case cases[] = {
      {"       812\n", {812, "ModemManager"}},
      {"812\nModemManager\nhost\n", {812, "ModemManager"}},  // Qt's form
      {"       813\n", {}},                                  // stale: that process is gone
      {"not a number\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lockFile.toStdString());
    tree.LockFile(c.lockFile);
    EXPECT_EQ(LockFileHolder(tree.device(), {tree.locks()}, tree.proc()), c.holder);
    EXPECT_EQ(FindPortHolder(tree.device(), {tree.locks()}, tree.proc()), c.holder);
  }
}

TEST(PortHolder, AProcessWithTheDeviceOpenIsTheHolder) {
  ProcessTree tree;
  tree.Process(700, "bash");
  tree.Opens(700, 0, "/dev/null");
  tree.Process(900, "minicom");
  tree.Opens(900, 3, tree.folder());
  tree.Opens(900, 4, tree.device());
  EXPECT_EQ(FindPortHolder(tree.device(), {tree.locks()}, tree.proc()), (PortHolder{900, "minicom"}));
  // Another name of the same device counts as the device.
  QFile::link(tree.device(), tree.folder() + "/COM1");
  EXPECT_EQ(FindPortHolder(tree.folder() + "/COM1", {tree.locks()}, tree.proc()), (PortHolder{900, "minicom"}));
  // A lock on the device tells the holder from the others that have it open
  // (a pseudo-terminal's far end does), as the kernel's table of locks says.
  struct stat device {};
  ASSERT_EQ(::stat(QFile::encodeName(tree.device()).constData(), &device), 0);
  tree.Process(950, "osdctl");
  QFile locks(tree.proc() + "/locks");
  ASSERT_TRUE(locks.open(QIODevice::WriteOnly));
  locks.write(QString::asprintf("1: FLOCK  ADVISORY  WRITE 950 %02x:%02x:%llu 0 EOF\n"
                                "1: -> FLOCK  ADVISORY  WRITE 951 %02x:%02x:%llu 0 EOF\n",
                                major(device.st_dev), minor(device.st_dev), (unsigned long long)device.st_ino,
                                major(device.st_dev), minor(device.st_dev), (unsigned long long)device.st_ino)
                  .toLatin1());
  locks.close();
  EXPECT_EQ(FindPortHolder(tree.device(), {tree.locks()}, tree.proc()), (PortHolder{950, "osdctl"}));
  // A live lock file's process comes first.
  tree.Process(812, "ModemManager");
  tree.LockFile("812\n");
  EXPECT_EQ(FindPortHolder(tree.device(), {tree.locks()}, tree.proc()).pid, 812);
}

TEST(PortHolder, APseudoTerminalHeldOpenByAChildNamesTheChild) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  QTemporaryDir locks;
  EXPECT_EQ(FindPortHolder(pty.slavePath(), {locks.path()}), PortHolder{});

  QProcess child;
  child.setStandardInputFile(pty.slavePath());
  child.start("sleep", {"30"});
  ASSERT_TRUE(child.waitForStarted());
  const auto pid = static_cast<int>(child.processId());
  PortHolder holder;
  for (int tries = 0; tries < 100 && holder.pid != pid; ++tries) {
    holder = FindPortHolder(pty.slavePath(), {locks.path()});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(holder, (PortHolder{pid, "sleep"}));

  // Of two that have it open, the one with a lock on it holds it.
  QProcess locker;
  locker.start("flock", {"-o", pty.slavePath(), "-c", "echo held; exec sleep 30"});
  ASSERT_TRUE(locker.waitForReadyRead(10000));
  EXPECT_EQ(FindPortHolder(pty.slavePath(), {locks.path()}), (PortHolder{static_cast<int>(locker.processId()), "flock"}));
  for (QProcess* process : {&child, &locker}) {
    process->kill();
    process->waitForFinished();
  }
}

// Where another user's processes cannot be looked at, a running ModemManager
// is named as the likely holder; where all could be, nobody is guessed.
TEST(PortHolder, ModemManagerIsTheGuessWhenSomeProcessesCannotBeSeen) {
  ProcessTree tree;
  tree.Process(812, "ModemManager");
  EXPECT_EQ(FindPortHolder(tree.device(), {tree.locks()}, tree.proc()), PortHolder{});

  const QString hidden = tree.Process(812, "ModemManager") + "/fd";
  for (const QString& folder : {tree.folder(), tree.proc(), tree.proc() + "/812"})
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(hidden).constData(), 0700), 0);
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(QFile::encodeName(hidden).constData(), 0), 0);
    EXPECT_EQ(FindPortHolder(tree.device(), {tree.locks()}, tree.proc()), (PortHolder{812, "ModemManager", true}));
    ::chmod(QFile::encodeName(hidden).constData(), 0700);
    return;
  }
  // Root sees everything: look as nobody, in a child.
  const pid_t looker = ::fork();
  if (looker == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const PortHolder holder = FindPortHolder(tree.device(), {tree.locks()}, tree.proc());
    ::_exit(holder == PortHolder{812, "ModemManager", true} ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(looker, &status, 0), looker);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// port_holder keeps the line as the tool does, lock file and all.
TEST(PortHolder, ARefusedOpenNamesTheProgramThatHoldsThePort) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  QTemporaryDir locks;
  QProcess other;
  other.start(PORT_HOLDER, {pty.slavePath(), locks.path()});
  ASSERT_TRUE(other.waitForReadyRead(10000));

  SerialLink link([&](const QString&) { return pty.slavePath(); }, {locks.path()});
  EXPECT_FALSE(link.OpenPort("COM1", 9600));
  EXPECT_EQ(link.LastOpenFailure().reason, OpenFailure::Reason::InUse);
  EXPECT_EQ(link.LastOpenFailure().holder, (PortHolder{static_cast<int>(other.processId()), "port_holder"}));
  other.kill();
  other.waitForFinished();
}

}  // namespace
