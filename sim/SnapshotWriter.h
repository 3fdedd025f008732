#pragma once
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "sim/SimulatorHost.h"

namespace osd::sim {

// Keeps a PNG of the host's screen up to date from a thread of its own, so
// the serial thread never waits for a picture to be drawn or encoded: every
// tenth of a second it rewrites the file (in one step) if the screen has
// changed since, whether by a command or by what moves. On the way out it
// writes the last picture.
class SnapshotWriter {
 public:
  SnapshotWriter(SimulatorHost& host, QString path);
  ~SnapshotWriter();
  SnapshotWriter(const SnapshotWriter&) = delete;
  SnapshotWriter& operator=(const SnapshotWriter&) = delete;

 private:
  void Run();
  void WriteIfChanged();

  SimulatorHost& host_;
  const QString path_;
  ScreenWatch watch_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace osd::sim
