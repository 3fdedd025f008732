/*
 * Runs the simulator host in real time and talks to it through the tool's own serial link, so both
 * ends of the line are tested together. A test builds a host from changed options, checks ok(),
 * then sends commands or raw bytes to its device. Results are read from the answers, the chip's
 * state, the files the host writes and the elapsed time. Several hosts live in an inner block
 * because their destruction is part of the test: it removes the link and writes the last picture.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

#include "ToolOnSimulator.h"
#include "SimTestFrames.h"
#include "command/Transaction.h"
#include "link/PortMap.h"
#include "link/SerialLink.h"
#include "sim/SimulatorHost.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::sim;

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;


const int kListedRates[] = {9600, 19200, 38400, 57600, 115200, 230400, 345600, 460800};

// Options changed from the defaults by set.
template <typename Set>
SimulatorOptions With(Set set) {
  SimulatorOptions options;
  set(options);
  return options;
}

// The tool's own link and transaction, talking to the simulator.
struct ToolSide : ToolOnSimulator {
  explicit ToolSide(const SimulatorHost& chip, int rate = 9600) : ToolOnSimulator(chip, rate) {}

  // True needs an answer in time whose payload is 1, so a refusal and silence both give false. The
  // operation text turns up in the status message that the slow-answer test compares.
  bool Run(uint8_t code, const Bytes& payload, int firstWaitMs = frame::kFirstWaitMs) {
    CommandStyle style;
    style.operation = QStringLiteral("测试");
    style.firstWaitMs = firstWaitMs;
    style.payloadMustBeOne = true;
    return RunCommand(bench, style, code, payload);
  }
};

// The snapshot is written from a thread of its own: waits (2 s at most) for
// the picture to show what `shows` looks for.
template <typename Shows>
bool SnapshotShows(const QString& path, Shows shows) {
  const auto giveUp = Clock::now() + std::chrono::seconds(2);
  for (;;) {
    const QImage picture(path);
    // A null picture means the file is missing or cannot be read yet, so it is tried again. The
    // deadline is checked after the look, which gives even a late caller one try.
    if (!picture.isNull() && shows(picture)) return true;
    if (Clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The rates of the list at which a probe byte is answered, with the answer.
std::vector<std::pair<int, uint8_t>> ProbeEveryRate(SerialLink& link) {
  std::vector<std::pair<int, uint8_t>> answered;
  if (!link.OpenPort(QStringLiteral("COM1"), 9600)) return answered;
  for (int rate : kListedRates) {
    // A rate the link cannot set, or one without an answer, is left out of the list. A port that
    // will not open gives an empty list, so the callers' comparisons fail.
    if (!link.SetBaudRate(rate)) continue;
    const uint8_t probe = 0x5A;
    uint8_t answer = 0;
    if (link.PortWrite(&probe, 1) == 1 && link.PortRead(&answer, 1) == 1) answered.emplace_back(rate, answer);
  }
  link.ClosePort();
  return answered;
}

TEST(SimulatorHostTest, ProbeIsAnsweredAtTheConfiguredRateOnlyCustomRatesIncluded) {
  for (int chipRate : {115200, 345600}) {
    SimulatorHost chip(With([&](SimulatorOptions& o) { o.chip.probeRate = chipRate; }));
    ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
    // The port name is ignored and the device path returned. The lambda refers to the host, so the
    // host has to be declared before the link and outlive it.
    SerialLink link([&](const QString&) { return chip.devicePath(); });
    const std::vector<std::pair<int, uint8_t>> expected = {{chipRate, 0xA3}};
    EXPECT_EQ(ProbeEveryRate(link), expected);
  }
}

TEST(SimulatorHostTest, MemoryWriteIsRefusedUntilTheBytesAreErased) {
  SimulatorHost chip;
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  ToolSide tool(chip);
  // The first four bytes are the header, overwritten below; the other 128 are the data, ending at
  // address 127.
  Bytes write(4 + 128, 0x5A);  // 128 bytes at external address 0
  write[0] = 0x80;
  write[1] = write[2] = write[3] = 0x00;
  EXPECT_FALSE(tool.Run(0x0E, write));
  EXPECT_TRUE(tool.Run(0x0D, {0xC0, 0x00, 0x00, 0x00}, 20000));
  EXPECT_TRUE(tool.Run(0x0E, write));
  // The same bytes again: the first write used up the erased state, so they are refused until
  // another erase.
  EXPECT_FALSE(tool.Run(0x0E, write));
  EXPECT_EQ(chip.Inspect([](const ChipSimulator& s) { return s.state().externalMemory.at(127); }), 0x5A);
  // Refused commands count too: two writes failed, one erase and one write succeeded.
  EXPECT_EQ(chip.CommandCount(), 4);
}

TEST(SimulatorHostTest, LinkNamesTheDeviceForThePortMappingAndGoesAway) {
  QTemporaryDir folder;
  QString linkPath;
  {
    SimulatorHost chip(With([&](SimulatorOptions& o) {
      o.linkName = QStringLiteral("COM1");
      o.linkFolder = folder.path();
    }));
    ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
    // Kept outside the block, because the host is gone when the path is looked at again.
    linkPath = chip.linkPath();
    EXPECT_EQ(QFileInfo(linkPath).symLinkTarget(), chip.devicePath());
    PortMap ports(folder.path());
    SerialLink link(ports.Resolver());
    const std::vector<std::pair<int, uint8_t>> expected = {{9600, 0xA3}};
    EXPECT_EQ(ProbeEveryRate(link), expected);
  }
  // Asks for the link itself: an existence check follows the link, and would also be false for one
  // left dangling.
  EXPECT_FALSE(QFileInfo(linkPath).isSymLink());
}

TEST(SimulatorHostTest, LinkOrFilesThatCannotBeMadeAreReported) {
  QTemporaryDir folder;
  QFile plain(folder.filePath(QStringLiteral("COM2")));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  const auto linkedAs = [&](const QString& name) {
    return With([&](SimulatorOptions& o) {
      o.linkName = name;
      o.linkFolder = folder.path();
    });
  };
  // A name already taken by a plain file, a name that leads out of the folder, and paths in a
  // folder that does not exist must each leave ok() false.
  EXPECT_FALSE(SimulatorHost(linkedAs(QStringLiteral("COM2"))).ok());
  EXPECT_TRUE(QFileInfo(plain.fileName()).isFile());  // a real file is never replaced
  EXPECT_FALSE(SimulatorHost(linkedAs(QStringLiteral("../COM1"))).ok());
  EXPECT_FALSE(SimulatorHost(With([&](SimulatorOptions& o) { o.snapshotPath = folder.filePath("no/such/s.png"); })).ok());
  EXPECT_FALSE(SimulatorHost(With([&](SimulatorOptions& o) { o.recordPath = folder.filePath("no/such/r.txt"); })).ok());
}

TEST(SimulatorHostTest, RecordAndSnapshotFollowEveryCommand) {
  QTemporaryDir folder;
  const QString record = folder.filePath(QStringLiteral("frames.txt"));
  const QString snapshot = folder.filePath(QStringLiteral("screen.png"));
  {
    SimulatorHost chip(With([&](SimulatorOptions& o) {
      o.snapshotPath = snapshot;
      o.recordPath = record;
    }));
    ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
    ToolSide tool(chip);
    // Read without waiting, so the first picture must be complete before the constructor returns.
    EXPECT_EQ(QImage(snapshot).size(), QSize(576, 512)) << "the empty screen from the start";
    ASSERT_TRUE(tool.Run(0x0B, {0x04, 0, 10, 0, 20, 0, 100}));  // 2-point line at (10..109, 20..21)
    EXPECT_TRUE(SnapshotShows(snapshot, [](const QImage& screen) {
      return screen.pixel(50, 21) == qRgb(255, 255, 255) && screen.pixel(50, 22) == qRgb(128, 128, 128);
    }));
    ASSERT_TRUE(tool.Run(0x0A, {0x20, 0, 0, 0, 0, 0x02, 0x3F, 0x01, 0xFF}));
  }
  EXPECT_EQ(QImage(snapshot).pixel(50, 22), qRgb(0, 0, 0)) << "the last picture is written on the way out";
  QFile lines(record);
  ASSERT_TRUE(lines.open(QIODevice::ReadOnly));
  // One line a frame, in hex. The checksum adds everything after 55 AA: 0B + 07 + 04 + 0A + 14 +
  // 64 gives 98, and the second frame's sum, 174, keeps its low byte 74.
  EXPECT_EQ(lines.readAll().toStdString(), std::string("55 AA 0B 07 04 00 0A 00 14 00 64 98\n"
                                        "55 AA 0A 09 20 00 00 00 00 02 3F 01 FF 74\n"));
}

TEST(SimulatorHostTest, LineTimingHoldsTheAnswerForTheWireAndTheErase) {
  // 1 MB: 20 s of erase, scaled down to 500 ms.
  SimulatorHost chip(With([](SimulatorOptions& o) {
    o.chip.eraseScale = 40;
    o.lineTiming = true;
  }));
  ASSERT_TRUE(chip.ok());
  ToolSide tool(chip);
  // Opened by hand and not through Run, so that the clock starts right before the bytes go out.
  ASSERT_TRUE(tool.link.OpenPort(QStringLiteral("COM1"), 9600));
  const Bytes erase = CommandFrame(0x0D, {0xC0, 0, 0, 0});
  const auto sent = Clock::now();
  // Five bytes of framing surround each payload: four bytes make a frame of 9, and the one-byte
  // answer makes 6.
  ASSERT_EQ(tool.link.PortWrite(erase.data(), static_cast<int>(erase.size())), 9);
  EXPECT_EQ(ReadFrame(tool.link, tool.frames->data(), 3000, 500), 6);
  // 15 bytes at 9600 baud take 15.6 ms on top of the erase.
  EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count(), 515);
}

TEST(SimulatorHostTest, SlowAnswerMissesTheWaitAndLateBytesAreDrainedByTheNextOpening) {
  SimulatorHost chip(With([](SimulatorOptions& o) {
    o.faults.slowAt = 1;
    o.slowAnswerMs = 1300;
  }));
  ASSERT_TRUE(chip.ok());
  ToolSide tool(chip);
  EXPECT_FALSE(tool.Run(0x01, {0x00}));
  EXPECT_EQ(tool.sinks.lastStatus(), msg::Failed(QStringLiteral("测试"), msg::NoReply()));
  // The late answer must reach the line before the next command opens it. The first wait plus
  // these 400 ms therefore has to exceed 1300 ms, while the first wait alone stays below it.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  EXPECT_TRUE(tool.Run(0x01, {0x00}));
}

TEST(SimulatorHostTest, HangUpClosesTheLineAfterItsCommand) {
  SimulatorHost chip(With([](SimulatorOptions& o) { o.faults.hangUpAfter = 1; }));
  ASSERT_TRUE(chip.ok());
  ToolSide tool(chip);
  EXPECT_TRUE(tool.Run(0x01, {0x00}));
  // The command is still answered and the line closes afterwards, so this polls for up to 40 x 25
  // ms = 1 s.
  for (int i = 0; i < 40 && !chip.hungUp(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  EXPECT_TRUE(chip.hungUp());
  EXPECT_FALSE(tool.link.OpenPort(QStringLiteral("COM1"), 9600));
}

}  // namespace
