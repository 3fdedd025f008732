#pragma once
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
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
  QString snapshotPath;  // PNG of the screen, rewritten whenever it changes
  QString recordPath;    // every frame received, one hex line each (keeps the frames)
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
// the tool has its answer the state shows the command.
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
  int CommandCount() const;
  // Empty unless options.chip.keepFrames or a record file asked for them.
  std::vector<std::vector<uint8_t>> Frames() const;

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
  int SlaveRate() const;
  void HangUp();

  SimulatorOptions options_;
  QString error_;
  QString devicePath_;
  QString linkPath_;
  int master_ = -1;
  int slave_ = -1;

  mutable std::mutex mutex_;  // guards simulator_
  std::unique_ptr<ChipSimulator> simulator_;
  std::unique_ptr<QFile> record_;
  Clock::time_point lastByte_{};
  Clock::time_point lineFreeAt_{};

  std::mutex waitMutex_;
  std::condition_variable wake_;
  std::atomic<bool> stopping_{false};
  std::atomic<bool> hungUp_{false};
  std::thread thread_;
};

}  // namespace osd::sim
