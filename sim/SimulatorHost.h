#pragma once
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "sim/ChipSimulator.h"

namespace osd::sim {

struct SimulatorOptions {
  ChipConfig chip;
  Faults faults;
  // Answers wait for the time their bytes and the command's take on the wire
  // (10 bits a byte at the line's rate) plus the chip's working time.
  bool lineTiming = false;
  // How late a slow answer (fault) comes: beyond the tool's usual 1 s wait.
  int slowAnswerMs = 1600;
  // With a name ("COM1".."COM16"), a symlink of that name to the device is
  // made in linkFolder (the working folder when empty) and removed at the end.
  QString linkName;
  QString linkFolder;
  // PNG of the screen, rewritten from a thread of its own within a tenth of
  // a second of each change (sim/SnapshotWriter.h).
  QString snapshotPath;
  QString recordPath;  // every frame received, one hex line each (keeps the frames)
  bool window = false;  // osdsim shows the screen in a window; the host never opens one
};

class SnapshotWriter;

// What one viewer last saw of the screen (SimulatorHost::ScreenSince).
struct ScreenWatch {
  int commands = -1;
  uint64_t version = UINT64_MAX;
  bool moving = true;
};

// The simulated chip on a pseudo-terminal, served by a background thread.
//
//   SimulatorOptions options;            // 9600 baud, 1 MB external memory
//   options.chip.probeRate = 115200;
//   options.faults.silentAt = 3;         // no answer to the third command
//   SimulatorHost chip(options);
//   ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
//   SerialLink link([&](const QString&) { return chip.devicePath(); });
//   ... run the tool's code on the link ...
//   EXPECT_EQ(chip.CommandCount(), 1);
//   EXPECT_TRUE(chip.Inspect([](const ChipSimulator& s) {
//     return s.state().display.pixel(Plane::Foreground, 10, 10);
//   }));
//   chip.SetFaults({});                  // faults can change at any time
//
// The host keeps the slave side open itself, so the device survives the
// tool's opening and closing it. The line rate is read from the settings the
// tool put on the slave each time bytes arrive. State is read under a lock
// with Inspect; the simulator changes its state before it answers, so once
// the tool has its answer the state shows the command. What moves on the
// screen moves with the time since the host started, brought up to date as
// bytes arrive and as viewers look (ScreenSince).
class SimulatorHost {
 public:
  explicit SimulatorHost(SimulatorOptions options = {});
  ~SimulatorHost();
  SimulatorHost(const SimulatorHost&) = delete;
  SimulatorHost& operator=(const SimulatorHost&) = delete;

  // False when the pseudo-terminal, the link or the record file could not be
  // made; error() says why.
  bool ok() const { return error_.isEmpty(); }
  const QString& error() const { return error_; }
  const QString& devicePath() const { return devicePath_; }
  const QString& linkPath() const { return linkPath_; }  // empty without a link

  // Runs look on the simulator under the lock and returns what it returns.
  template <typename Look>
  auto Inspect(Look&& look) const {
    const std::lock_guard lock(mutex_);
    return look(*simulator_);
  }
  int CommandCount() const { return commandCount_; }
  // Every byte that came over the line, probes and noise included.
  int64_t BytesTaken() const { return bytesTaken_; }
  // Empty unless options.chip.keepFrames or a record file asked for them.
  std::vector<std::vector<uint8_t>> Frames() const;
  std::vector<uint8_t> LastFrame() const;  // kept always; empty before the first

  // The screen as it stands now, when it may have changed since the watch
  // last saw it; nothing otherwise. While no command comes and nothing moves
  // it returns at once without the lock; else it brings what moves up to
  // the present and copies the screen under the lock. Drawing the copy is
  // the caller's business, outside the lock.
  std::optional<ScreenState> ScreenSince(ScreenWatch& watch);

  void SetFaults(const Faults& faults);
  // The line was closed by the hang-up fault.
  bool hungUp() const { return hungUp_; }

 private:
  using Clock = std::chrono::steady_clock;

  bool OpenTerminal();
  bool MakeLink();
  void RemoveLink();
  void Serve();
  void Take(const uint8_t* bytes, int count);
  void Deliver(const std::vector<Answer>& answers, int rate, Clock::time_point arrived);
  bool WaitUntil(Clock::time_point deadline);
  bool WriteToLine(const std::vector<uint8_t>& bytes);
  ChipTime ChipTimeAt(Clock::time_point t) const;
  int SlaveRate() const;
  void HangUp();

  SimulatorOptions options_;
  QString error_;
  QString devicePath_;
  QString linkPath_;
  int master_ = -1;
  int slave_ = -1;

  const Clock::time_point started_ = Clock::now();
  mutable std::mutex mutex_;  // guards simulator_
  std::unique_ptr<ChipSimulator> simulator_;
  std::atomic<int> commandCount_{0};
  std::atomic<int64_t> bytesTaken_{0};
  std::unique_ptr<QFile> record_;
  Clock::time_point lastByte_{};
  Clock::time_point lineFreeAt_{};

  std::mutex waitMutex_;
  std::condition_variable wake_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> hungUp_{false};
  std::thread thread_;
  std::unique_ptr<SnapshotWriter> snapshot_;
};

}  // namespace osd::sim
