#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

#include "PseudoTerminal.h"
#include "link/Frame.h"
#include "link/PortRescue.h"
#include "link/SerialLink.h"
#include "link/SystemPorts.h"

using namespace osd::link;

namespace {

using Clock = std::chrono::steady_clock;

int64_t MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class SerialLinkTest : public ::testing::Test {
 protected:
  PseudoTerminal pty;
  PortResolver toPty = [this](const QString& name) { return name == "COM1" ? pty.slavePath() : QString(); };
};

TEST_F(SerialLinkTest, OpensAtEveryListedRateAndTalks) {
  ASSERT_TRUE(pty.ok());
  SerialLink link(toPty);
  for (int rate : {9600, 19200, 38400, 57600, 115200, 230400, 345600, 460800}) {
    ASSERT_TRUE(link.OpenPort("COM1", rate)) << rate;
    EXPECT_EQ(pty.SlaveRate(), rate);
    link.ClosePort();
  }
  ASSERT_TRUE(link.OpenPort("COM1", 115200));
  const uint8_t out[] = {0x55, 0xAA, 0x01, 0x01, 0x00, 0x02};
  EXPECT_EQ(link.PortWrite(out, 6), 6);
  EXPECT_EQ(pty.Read(6, 1000), std::vector<uint8_t>(out, out + 6));
  pty.Write({0xA3});
  uint8_t in = 0;
  EXPECT_EQ(link.PortRead(&in, 1), 1);
  EXPECT_EQ(in, 0xA3);
}

TEST_F(SerialLinkTest, OpenDrainsWaitingBytes) {
  pty.Write({1, 2, 3, 4, 5});
  SerialLink link(toPty);
  const auto start = Clock::now();
  ASSERT_TRUE(link.OpenPort("COM1", 9600));
  EXPECT_GE(MsSince(start), 95);
  uint8_t b = 0;
  EXPECT_EQ(link.PortRead(&b, 1), 0);
}

TEST_F(SerialLinkTest, OpenGivesUpDrainingADeviceThatNeverStopsSending) {
  std::atomic<bool> stop = false;
  std::thread chatter([&] {
    while (!stop) {
      pty.Write(std::vector<uint8_t>(64, 0x33));
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  SerialLink link(toPty);
  const auto start = Clock::now();
  const bool opened = link.OpenPort("COM1", 9600);
  const auto took = MsSince(start);
  stop = true;
  chatter.join();
  EXPECT_TRUE(opened);
  EXPECT_LT(took, 4000);
}

TEST_F(SerialLinkTest, ReadWithNothingArrivingTimesOutAfterAbout100ms) {
  SerialLink link(toPty);
  ASSERT_TRUE(link.OpenPort("COM1", 9600));
  uint8_t b[4];
  const auto start = Clock::now();
  EXPECT_EQ(link.PortRead(b, 1), 0);
  const auto took = MsSince(start);
  EXPECT_GE(took, 95);
  EXPECT_LT(took, 400);
  pty.Write({7, 8});
  EXPECT_EQ(link.PortRead(b, 4), 2);  // what arrived by the time-out
}

TEST_F(SerialLinkTest, BytesBeyondAReadWaitForTheNextReadOfTheSameOpeningOnly) {
  using Bytes = std::vector<uint8_t>;
  SerialLink link(toPty);
  ASSERT_TRUE(link.OpenPort("COM1", 9600));

  // Two replies that arrive in one chunk are two frames to two readers.
  const Bytes both = {0x55, 0xAA, 0x01, 0x01, 0x01, 0x03, 0x55, 0xAA, 0x0A, 0x01, 0x01, 0x0C};
  pty.Write(both);
  uint8_t frame[16] = {};
  ASSERT_EQ(ReadFrame(link, frame, 1000, 500), 6);
  EXPECT_EQ(Bytes(frame, frame + 6), Bytes(both.begin(), both.begin() + 6));
  ASSERT_EQ(ReadFrame(link, frame, 1000, 500), 6);
  EXPECT_EQ(Bytes(frame, frame + 6), Bytes(both.begin() + 6, both.end()));

  // A read the kept bytes cannot fill still ends 100 ms after it began.
  pty.Write({1, 2, 3});
  uint8_t b[8] = {};
  ASSERT_EQ(link.PortRead(b, 1), 1);
  const auto start = Clock::now();
  EXPECT_EQ(link.PortRead(b, 8), 2);
  const auto took = MsSince(start);
  EXPECT_EQ(Bytes(b, b + 2), (Bytes{2, 3}));
  EXPECT_GE(took, 95);
  EXPECT_LT(took, 400);

  // What is left when the port closes never reaches the next opening.
  pty.Write({4, 5, 6});
  ASSERT_EQ(link.PortRead(b, 1), 1);
  link.ClosePort();
  ASSERT_TRUE(link.OpenPort("COM1", 9600));
  EXPECT_EQ(link.PortRead(b, 1), 0);
}

TEST_F(SerialLinkTest, ALineThatHangsUpEndsReadsAndWritesAtOnce) {
  SerialLink link(toPty);
  ASSERT_TRUE(link.OpenPort("COM1", 9600));
  pty.Write({0x11});
  pty.HangUp();
  uint8_t b[4] = {};
  const auto start = Clock::now();
  // What came before the hang-up is still delivered; then nothing more is waited for.
  EXPECT_LE(link.PortRead(b, 4), 1);
  EXPECT_EQ(link.PortRead(b, 1), 0);
  EXPECT_LT(MsSince(start), 50);
  EXPECT_TRUE(link.LineLost());
  EXPECT_EQ(link.PortWrite(b, 1), 0);
  link.ClosePort();
  EXPECT_FALSE(link.IsOpen());
  EXPECT_FALSE(link.LineLost());
}

TEST_F(SerialLinkTest, AWriteNobodyTakesGivesUpAfterItsWireTimeAndASecond) {
  SerialLink link(toPty);
  constexpr int kRate = 10'000'000;  // 200 KB take 200 ms on the wire
  ASSERT_TRUE(link.OpenPort("COM1", kRate));
  const std::vector<uint8_t> bytes(200'000, 0x33);  // more than the line holds
  const auto start = Clock::now();
  EXPECT_LT(link.PortWrite(bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(bytes.size()));
  const auto took = MsSince(start);
  EXPECT_GE(took, 1150);
  EXPECT_LT(took, 3000);
  EXPECT_FALSE(link.LineLost());
  link.ClosePort();  // drops what is stuck rather than waiting on it
  EXPECT_LT(MsSince(start), 4000);
}

TEST_F(SerialLinkTest, ASecondOpenOfAHeldPortFails) {
  SerialLink first(toPty), second(toPty);
  ASSERT_TRUE(first.OpenPort("COM1", 9600));
  EXPECT_FALSE(second.OpenPort("COM1", 9600));  // also as root
  EXPECT_FALSE(second.IsOpen());
  EXPECT_EQ(second.LastOpenFailure().reason, OpenFailure::Reason::InUse);
  EXPECT_EQ(second.LastOpenFailure().device, pty.slavePath());
  first.ClosePort();
  EXPECT_TRUE(second.OpenPort("COM1", 9600));
  EXPECT_EQ(second.LastOpenFailure().reason, OpenFailure::Reason::None);
}

// A process of its own holding the line until it is killed.
struct OtherProcess {
  QProcess process;
  OtherProcess(const QString& program, const QStringList& arguments) {
    process.start(program, arguments);
    held = process.waitForReadyRead(10000) && process.readAll().startsWith("held");
  }
  ~OtherProcess() { Kill(); }
  void Kill() {
    process.kill();
    process.waitForFinished();
  }
  bool held = false;
};

bool MarkedExclusive(const QString& device) {
  const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);  // root gets past the mark
  int exclusive = 0;
  ::ioctl(fd, TIOCGEXCL, &exclusive);
  ::close(fd);
  return exclusive != 0;
}

QByteArray LockText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(SerialLinkTest, ALiveHolderKeepsTheLineAndTheLockFileOfOneThatDiedIsTakenOver) {
  QTemporaryDir locks;
  const QString lockFile = QDir(locks.path()).filePath(PortLock::FileName(pty.slavePath()));
  OtherProcess holder(PORT_HOLDER, {pty.slavePath(), locks.path()});
  ASSERT_TRUE(holder.held);
  EXPECT_EQ(LockText(lockFile), QByteArray::number(holder.process.processId()).rightJustified(10, ' ') + "\n");

  SerialLink link(toPty, {locks.path()});
  EXPECT_FALSE(link.OpenPort("COM1", 9600));
  EXPECT_EQ(link.LastOpenFailure().reason, OpenFailure::Reason::InUse);

  holder.Kill();
  // The lock file stays. A pseudo-terminal was given no exclusive mark: its
  // far end keeps the line open, so the mark would outlive the holder.
  ASSERT_TRUE(QFile::exists(lockFile));
  EXPECT_FALSE(MarkedExclusive(pty.slavePath()));
  ASSERT_TRUE(link.OpenPort("COM1", 9600));
  EXPECT_EQ(LockText(lockFile).trimmed(), QByteArray::number(::getpid()));
  link.ClosePort();
  EXPECT_FALSE(QFile::exists(lockFile));
}

// Another program marked the line and ended without clearing the mark, which
// the far end keeps alive. Root takes the line over and clears the mark.
TEST_F(SerialLinkTest, AMarkADeadProgramLeftIsTakenOverByRootAndClearedOnClose) {
  if (::getuid() != 0) GTEST_SKIP() << "only root gets past an exclusive mark";
  const int fd = ::open(pty.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ioctl(fd, TIOCEXCL), 0);
  ::close(fd);
  ASSERT_TRUE(MarkedExclusive(pty.slavePath()));
  SerialLink link(toPty);
  ASSERT_TRUE(link.OpenPort("COM1", 9600));
  link.ClosePort();
  EXPECT_FALSE(MarkedExclusive(pty.slavePath()));
}

// A lock file left by a dead program of another user in a sticky folder:
// this user may not remove it, and the port is used without a lock file,
// the flock keeping others off.
TEST_F(SerialLinkTest, ADeadProgramsLockFileThatMayNotBeRemovedKeepsNobodyOut) {
  if (::getuid() != 0) GTEST_SKIP() << "switching users needs root";
  const passwd* nobody = ::getpwnam("nobody");
  if (!nobody) GTEST_SKIP() << "no user nobody to switch to";
  QTemporaryDir locks;
  ASSERT_EQ(::chmod(locks.path().toLocal8Bit().constData(), 01777), 0);
  ASSERT_EQ(::chmod(pty.slavePath().toLocal8Bit().constData(), 0666), 0);
  const QString lockFile = QDir(locks.path()).filePath(PortLock::FileName(pty.slavePath()));
  QFile stale(lockFile);
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("2147483646\n");  // nobody's process
  stale.close();

  QProcess process;
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  process.setChildProcessModifier([uid, gid] {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(126);
  });
  process.start(PORT_HOLDER, {pty.slavePath(), locks.path()});
  if (!process.waitForStarted(10000)) GTEST_SKIP() << "user nobody cannot run " << PORT_HOLDER;
  const bool held = process.waitForReadyRead(10000) && process.readAll().startsWith("held");
  EXPECT_TRUE(held) << process.readAllStandardError().toStdString();
  EXPECT_EQ(LockText(lockFile), "2147483646\n");
  // The flock is what keeps the port now.
  SerialLink link(toPty, {locks.path()});
  EXPECT_FALSE(link.OpenPort("COM1", 9600));
  EXPECT_EQ(link.LastOpenFailure().reason, OpenFailure::Reason::InUse);
  process.kill();
  process.waitForFinished();
}

TEST_F(SerialLinkTest, AFlockOrALockFileOfALiveProgramMeansInUse) {
  QTemporaryDir locks;
  SerialLink link(toPty, {locks.path()});
  {
    // -o: the lock stays with flock itself, not with the command it runs.
    OtherProcess flocker("flock", {"-o", pty.slavePath(), "-c", "echo held; exec sleep 30"});
    ASSERT_TRUE(flocker.held);
    EXPECT_FALSE(link.OpenPort("COM1", 9600));
    EXPECT_EQ(link.LastOpenFailure().reason, OpenFailure::Reason::InUse);
  }
  const QString lockFile = QDir(locks.path()).filePath(PortLock::FileName(pty.slavePath()));
  struct Case {
    QByteArray text;
    bool inUse;
  };
  const Case cases[] = {
      {"         1\n", true},           // init, always alive
      {"1\nsomeprogram\nhost\n", true},  // Qt's form
      {"2147483646\n", false},        // nobody
      {"not a number\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    QFile file(lockFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.text);
    file.close();
    EXPECT_EQ(link.OpenPort("COM1", 9600), !c.inUse);
    EXPECT_EQ(LockText(lockFile) == c.text, c.inUse);  // a live owner's file is left alone
    link.ClosePort();
  }
}

TEST_F(SerialLinkTest, CloseRestoresTheEarlierSettingsAndTwiceIsHarmless) {
  const auto before = pty.SlaveSettings();
  SerialLink link(toPty);
  ASSERT_TRUE(link.OpenPort("COM1", 345600));
  EXPECT_NE(pty.SlaveSettings(), before);
  ASSERT_TRUE(link.SetBaudRate(57600));
  EXPECT_EQ(pty.SlaveRate(), 57600);
  link.ClosePort();
  EXPECT_EQ(pty.SlaveSettings(), before);
  link.ClosePort();
  EXPECT_FALSE(link.IsOpen());
}

// What a signal handler does when the program must end at once: every open
// line back as it was, its lock file gone; the usual close afterwards is
// harmless.
TEST_F(SerialLinkTest, TheRescueTablePutsEveryOpenLineBack) {
  PseudoTerminal other;
  const auto before = pty.SlaveSettings();
  const auto otherBefore = other.SlaveSettings();
  QTemporaryDir locks;
  SerialLink link(toPty, {locks.path()});
  SerialLink second([&other](const QString&) { return other.slavePath(); }, {locks.path()});
  ASSERT_TRUE(link.OpenPort("COM1", 345600));
  ASSERT_TRUE(second.OpenPort("COM2", 9600));
  const QString lockFile = QDir(locks.path()).filePath(PortLock::FileName(pty.slavePath()));
  ASSERT_TRUE(QFile::exists(lockFile));
  ASSERT_NE(pty.SlaveSettings(), before);

  rescue::RestoreAllNow();
  EXPECT_EQ(pty.SlaveSettings(), before);
  EXPECT_EQ(other.SlaveSettings(), otherBefore);
  EXPECT_FALSE(QFile::exists(lockFile));
  EXPECT_TRUE(QDir(locks.path()).isEmpty());
  link.ClosePort();
  second.ClosePort();
  EXPECT_EQ(pty.SlaveSettings(), before);
}

TEST_F(SerialLinkTest, RefusalsLeaveTheLinkAsItWas) {
  SerialLink link(toPty);
  EXPECT_FALSE(link.SetBaudRate(9600));       // closed
  EXPECT_FALSE(link.OpenPort("COM2", 9600));  // no such port
  EXPECT_EQ(link.LastOpenFailure(), OpenFailure{OpenFailure::Reason::NoSuchDevice});
  EXPECT_FALSE(link.OpenPort("COM1", 0));  // no such rate
  EXPECT_EQ(link.LastOpenFailure().reason, OpenFailure::Reason::Other);
  EXPECT_FALSE(link.IsOpen());
  ASSERT_TRUE(link.OpenPort("COM1", 19200));
  EXPECT_FALSE(link.SetBaudRate(-5));
  EXPECT_EQ(pty.SlaveRate(), 19200);
  uint8_t b = 0;
  link.ClosePort();
  EXPECT_EQ(link.PortRead(&b, 1), 0);
  EXPECT_EQ(link.PortWrite(&b, 1), 0);
}

TEST(SerialLinkOpenFailure, AMappedDeviceThatIsGoneHasNoSuchDevice) {
  QTemporaryDir dir;
  const QString unplugged = dir.filePath("ttyUSB9");
  ASSERT_TRUE(QFile::link(unplugged, dir.filePath("COM1")));
  SerialLink link([&](const QString&) { return dir.filePath("COM1"); });
  EXPECT_FALSE(link.OpenPort("COM1", 9600));
  EXPECT_EQ(link.LastOpenFailure(), (OpenFailure{OpenFailure::Reason::NoSuchDevice, dir.filePath("COM1")}));
}

// A refused open cannot be provoked as root: the system's errors are mapped
// here instead, with a real device file for the group that grants access.
TEST(SerialLinkOpenFailure, SystemErrorsMapToWhatTheUserCanDo) {
  using Reason = OpenFailure::Reason;
  QTemporaryDir dir;
  const QString device = dir.filePath("ttyUSB0");
  QFile(device).open(QIODevice::WriteOnly);
  EXPECT_EQ(ExplainOpenError(ENOENT, device).reason, Reason::NoSuchDevice);
  EXPECT_EQ(ExplainOpenError(EIO, device).reason, Reason::NoSuchDevice);
  EXPECT_EQ(ExplainOpenError(EBUSY, device).reason, Reason::InUse);
  EXPECT_EQ(ExplainOpenError(EWOULDBLOCK, device).reason, Reason::InUse);
  EXPECT_EQ(ExplainOpenError(EINVAL, device), (OpenFailure{Reason::Other, device, {}, EINVAL}));

  const group* dialout = ::getgrnam("dialout");
  if (!dialout || ::chown(device.toLocal8Bit().constData(), -1, dialout->gr_gid) != 0) {
    GTEST_SKIP() << "needs a dialout group and the right to give it a file";
  }
  ::chmod(device.toLocal8Bit().constData(), 0660);
  EXPECT_EQ(ExplainOpenError(EACCES, device), (OpenFailure{Reason::NoPermission, device, "dialout"}));
  ::chmod(device.toLocal8Bit().constData(), 0600);  // joining the group would not help
  EXPECT_EQ(ExplainOpenError(EACCES, device), (OpenFailure{Reason::NoPermission, device}));
}

TEST(PortMap, AFileInTheFolderWinsThenTheSystemsPortsInOrder) {
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::link("/dev/null", dir.filePath("COM2")));
  const auto system = [] { return QStringList{"/dev/ttyUSB0", "/dev/ttyS0"}; };
  EXPECT_EQ(ResolvePortName("COM2", dir.path(), system), dir.filePath("COM2"));
  EXPECT_EQ(ResolvePortName("COM1", dir.path(), system), "/dev/ttyUSB0");
  EXPECT_EQ(ResolvePortName("COM3", dir.path(), system), QString());
  EXPECT_EQ(ResolvePortName("LPT1", dir.path(), system), QString());
}

TEST(PortMap, TheSystemsPortsAreTheTerminalsWithADeviceBehindThem) {
  QTemporaryDir root;
  const QDir sys(root.path());
  const QString dev = root.filePath("dev");
  sys.mkpath("class/tty");
  // An entry of the terminal class folder leads to its device's folder, which
  // has a type when the port belongs to the serial core.
  const auto add = [&](const QString& name, const QString& device, const QByteArray& type = {}) {
    const QString folder = sys.filePath("devices/" + device + "/tty/" + name);
    sys.mkpath(folder);
    ASSERT_TRUE(QFile::link(folder, sys.filePath("class/tty/" + name)));
    QFile file(folder + "/type");
    if (type.isEmpty()) return;
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(type) == type.size());
  };
  add("ttyUSB1", "pci0000:00/usb1/1-2/1-2:1.0/ttyUSB1");
  add("ttyUSB0", "pci0000:00/usb1/1-1/1-1:1.0/ttyUSB0");
  add("ttyACM0", "pci0000:00/usb1/1-3/1-3:1.0");
  add("ttyS0", "pnp0/00:04/00:04:0", "4\n");
  add("ttyS12", "platform/serial8250/serial8250:0.12", "4\n");
  add("ttyS3", "platform/serial8250/serial8250:0.3", "0\n");  // no hardware answers there
  add("tty5", "virtual");
  add("console", "virtual");
  add("ttyprintk", "virtual");
  add("rfcomm0", "virtual");
  EXPECT_EQ(SerialPortsIn(sys.filePath("class/tty"), dev),
            QStringList({dev + "/ttyACM0", dev + "/ttyUSB0", dev + "/ttyUSB1", dev + "/ttyS0", dev + "/ttyS12",
                         dev + "/rfcomm0"}));
  EXPECT_EQ(SerialPortsIn(sys.filePath("no-such-folder"), dev), QStringList());
}

TEST(PortMap, TheKernelsConsolesAreNoPortOfTheList) {
  struct Case {
    const char* active;
    const char* commandLine;
    QStringList consoles;
  };
  const QStringList always = {"/dev/console", "/dev/tty0"};
  const Case cases[] = {
      {"ttyS0\n", "quiet console=ttyS0 panic=1", always + QStringList{"/dev/ttyS0"}},
      {"tty0 ttyS1\n", "console=ttyS2,115200n8 console=tty1", always + QStringList{"/dev/ttyS1", "/dev/ttyS2", "/dev/tty1"}},
      {"", "console=uart,io,0x3f8 root=/dev/sda -- console=ttyUSB0", always + QStringList{"/dev/uart"}},
      {"", "", always},
  };
  for (const Case& c : cases) EXPECT_EQ(ConsoleDevices(c.active, c.commandLine), c.consoles) << c.commandLine;

  const QStringList system = {"/dev/ttyUSB0", "/dev/ttyS0", "/dev/ttyS1", "/dev/tty0", "/dev/console"};
  EXPECT_EQ(WithoutConsoles(system, ConsoleDevices("ttyS0", "console=ttyS0")),
            (QStringList{"/dev/ttyUSB0", "/dev/ttyS1"}));
  // With the console gone from the list, COM1 is the first port that is not one.
  const auto ports = [&] { return WithoutConsoles({"/dev/ttyS0", "/dev/ttyS1"}, ConsoleDevices("ttyS0", "")); };
  EXPECT_EQ(ResolvePortName("COM1", QDir::tempPath() + "/no-such-folder", ports), "/dev/ttyS1");
}

}  // namespace
