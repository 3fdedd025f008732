#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

#include "PseudoTerminal.h"
#include "link/Frame.h"
#include "link/SerialLink.h"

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

TEST_F(SerialLinkTest, ASecondOpenOfAHeldPortFails) {
  SerialLink first(toPty), second(toPty);
  ASSERT_TRUE(first.OpenPort("COM1", 9600));
  EXPECT_FALSE(second.OpenPort("COM1", 9600));  // also as root
  EXPECT_FALSE(second.IsOpen());
  first.ClosePort();
  EXPECT_TRUE(second.OpenPort("COM1", 9600));
}

TEST_F(SerialLinkTest, APortAnotherProgramHoldsExclusivelyStaysItsOwn) {
  // A program that marks the line exclusive but takes no flock; as root the
  // open itself would get through.
  const int other = ::open(pty.slavePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::ioctl(other, TIOCEXCL), 0);
  SerialLink link(toPty);
  EXPECT_FALSE(link.OpenPort("COM1", 9600));
  EXPECT_FALSE(link.IsOpen());
  int exclusive = 0;
  ASSERT_EQ(::ioctl(other, TIOCGEXCL, &exclusive), 0);
  EXPECT_TRUE(exclusive);  // not cleared by our attempt
  ::ioctl(other, TIOCNXCL);
  ::close(other);
  EXPECT_TRUE(link.OpenPort("COM1", 9600));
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

TEST_F(SerialLinkTest, RefusalsLeaveTheLinkAsItWas) {
  SerialLink link(toPty);
  EXPECT_FALSE(link.SetBaudRate(9600));  // closed
  EXPECT_FALSE(link.OpenPort("COM2", 9600));  // no such port
  EXPECT_FALSE(link.OpenPort("COM1", 0));     // no such rate
  EXPECT_FALSE(link.IsOpen());
  ASSERT_TRUE(link.OpenPort("COM1", 19200));
  EXPECT_FALSE(link.SetBaudRate(-5));
  EXPECT_EQ(pty.SlaveRate(), 19200);
  uint8_t b = 0;
  link.ClosePort();
  EXPECT_EQ(link.PortRead(&b, 1), 0);
  EXPECT_EQ(link.PortWrite(&b, 1), 0);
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
  sys.mkpath("class");
  // A terminal of the class folder, with the driver of the device behind it
  // (none: no device).
  const auto add = [&](const QString& name, const QString& driver) {
    sys.mkpath("class/" + name);
    if (driver.isEmpty()) return;
    sys.mkpath("devices/" + name);
    sys.mkpath("drivers/" + driver);
    ASSERT_TRUE(QFile::link(sys.filePath("drivers/" + driver), sys.filePath("devices/" + name + "/driver")));
    ASSERT_TRUE(QFile::link(sys.filePath("devices/" + name), sys.filePath("class/" + name + "/device")));
  };
  add("ttyUSB1", "pl2303");
  add("ttyUSB0", "ftdi_sio");
  add("ttyACM0", "cdc_acm");
  add("ttyS0", "serial");
  add("ttyS3", "serial8250");  // a name the 8250 driver makes for a port that is not there
  add("tty5", "");
  add("rfcomm0", "");
  EXPECT_EQ(SerialPortsIn(sys.filePath("class"), dev),
            QStringList({dev + "/ttyACM0", dev + "/ttyUSB0", dev + "/ttyUSB1", dev + "/ttyS0", dev + "/rfcomm0"}));
}

}  // namespace
