// A user who is not root shares the port with runs that were killed, by root
// and by a third user: what they left behind (a lock file this user may not
// remove, an exclusive mark) never locks a port nobody holds, or is
// explained. Runs as root, switching users in the children it starts.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <optional>

#include "BitmapFiles.h"
#include "FontLibrary.h"
#include "Osdctl.h"
#include "link/PortLock.h"
#include "sim/SimulatorHost.h"

using namespace osd::sim;

namespace {

const QString kLockFolder = QStringLiteral("/run/lock");

struct User {
  QString name;
  uid_t uid = 0;
  gid_t gid = 0;
};

std::optional<User> FindUser(const char* name) {
  const passwd* entry = ::getpwnam(name);
  if (!entry || entry->pw_uid == 0) return std::nullopt;
  return User{QString::fromLocal8Bit(name), entry->pw_uid, entry->pw_gid};
}

// Starts osdctl in folder as user (root when none).
void StartAs(QProcess& process, const std::optional<User>& user, const QStringList& arguments, const QString& folder) {
  if (user) {
    const uid_t uid = user->uid;
    const gid_t gid = user->gid;
    process.setChildProcessModifier([uid, gid] {
      if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(126);
    });
  }
  Start(process, arguments, folder);
}

Ran OsdctlAs(const std::optional<User>& user, const QStringList& arguments, const QString& folder) {
  QProcess process;
  StartAs(process, user, arguments, folder);
  return Finished(process);
}

class OtherUser : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::getuid() != 0) GTEST_SKIP() << "switching users needs root";
    second = FindUser("nobody");
    third = FindUser("daemon");
    if (!second || !third) GTEST_SKIP() << "no users nobody and daemon to switch to";
    struct stat lockFolder {};
    if (::stat(kLockFolder.toLocal8Bit().constData(), &lockFolder) != 0 || !(lockFolder.st_mode & S_ISVTX) ||
        (lockFolder.st_mode & 0777) != 0777)
      GTEST_SKIP() << kLockFolder.toStdString() << " is not a sticky folder everyone may write to";

    SimulatorOptions options;
    options.chip.probeRate = 57600;
    options.lineTiming = true;  // about 25 ms a block: a download to kill in its middle
    chip = std::make_unique<SimulatorHost>(options);
    ASSERT_TRUE(chip->ok()) << chip->error().toStdString();
    // Every user may use the line, as the dialout group would let them.
    ASSERT_EQ(::chmod(chip->devicePath().toLocal8Bit().constData(), 0666), 0);
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(::chmod(folder.path().toLocal8Bit().constData(), 0777), 0);
    ASSERT_TRUE(WriteFileBytes(folder.filePath("lib.font"), FontLibrary(64 * 1024)));
    ASSERT_EQ(::chmod(folder.filePath("lib.font").toLocal8Bit().constData(), 0644), 0);
    const Ran runs = OsdctlAs(second, {"--version"}, folder.path());
    if (runs.status != 0) GTEST_SKIP() << "user nobody cannot run " << OSDCTL_PROGRAM << " from its build folder";
  }
  void TearDown() override {
    if (chip) QFile::remove(LockFile());
  }

  QString LockFile() const { return QDir(kLockFolder).filePath(osd::link::PortLock::FileName(chip->devicePath())); }
  QStringList On(const QStringList& command) const {
    return QStringList{"--port", chip->devicePath(), "--baud", "57600"} + command;
  }

  // A download by user (root when none), killed in its middle: no handler
  // runs, so its lock file stays with a dead process number.
  void KilledDownload(const std::optional<User>& user) {
    QProcess process;
    StartAs(process, user, On({"font", "external", "lib.font"}), folder.path());
    const int before = chip->CommandCount();
    ASSERT_TRUE(WaitFor([&] { return chip->CommandCount() >= before + 10; }, 20000));
    process.kill();
    process.waitForFinished();
    ASSERT_TRUE(QFile::exists(LockFile()));
    struct stat lock {};
    ASSERT_EQ(::stat(LockFile().toLocal8Bit().constData(), &lock), 0);
    ASSERT_EQ(lock.st_uid, user ? user->uid : 0);
  }

  std::optional<User> second;
  std::optional<User> third;
  std::unique_ptr<SimulatorHost> chip;
  QTemporaryDir folder;
};

TEST_F(OtherUser, OpensAPortAfterAKilledRunOfRootOrOfAThirdUser) {
  for (const std::optional<User>& killed : {std::optional<User>(), third}) {
    SCOPED_TRACE(killed ? killed->name.toStdString() : "root");
    KilledDownload(killed);
    const Ran ran = OsdctlAs(second, On({"version"}), folder.path());
    EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
    // The dead run's file was not ours to remove; the flock kept the port ours.
    EXPECT_TRUE(QFile::exists(LockFile()));
    QFile::remove(LockFile());
  }
}

// A program that marked the line exclusive and ended without clearing the
// mark: the simulator keeps the line open, so the mark stays, and only root
// gets past it. Others are told what left it and what clears it.
TEST_F(OtherUser, IsToldPlainlyOfAMarkADeadProgramLeft) {
  const int fd = ::open(chip->devicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ioctl(fd, TIOCEXCL), 0);
  ::close(fd);

  const Ran refused = OsdctlAs(second, On({"version"}), folder.path());
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(refused.err.startsWith("通信失败：请检查串口是否存在或被其他程序占用\n")) << refused.err.toStdString();
  EXPECT_TRUE(refused.err.contains("带有一个已结束的程序留下的独占标记")) << refused.err.toStdString();
  EXPECT_TRUE(refused.err.contains("以 root 身份打开一次该串口")) << refused.err.toStdString();

  const Ran root = OsdctlAs(std::nullopt, On({"version"}), folder.path());
  EXPECT_EQ(root.status, 0) << root.err.toStdString();
  const Ran after = OsdctlAs(second, On({"version"}), folder.path());
  EXPECT_EQ(after.status, 0) << after.err.toStdString();
}

}  // namespace
