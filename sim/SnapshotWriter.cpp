/*
 * Looks at the host every 100 ms and saves a picture when the screen changed, until the destructor
 * joins the thread.
 */
#include "sim/SnapshotWriter.h"

#include <chrono>

#include "sim/ScreenPicture.h"

namespace osd::sim {

namespace {
constexpr auto kInterval = std::chrono::milliseconds(100);
}  // namespace

SnapshotWriter::SnapshotWriter(SimulatorHost& host, QString path)
    : host_(host), path_(std::move(path)), thread_([this] { Run(); }) {}

SnapshotWriter::~SnapshotWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
  // The thread has ended, so watch_ has no other user.
  WriteIfChanged();
}

void SnapshotWriter::Run() {
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, kInterval, [this] { return stopping_; })) {
    // Let go while drawing, so the destructor can set stopping_ without waiting for the file.
    lock.unlock();
    WriteIfChanged();
    lock.lock();
  }
}

void SnapshotWriter::WriteIfChanged() {
  if (const std::optional<ScreenState> screen = host_.ScreenSince(watch_))
    SaveScreenPicture(ComposeScreen(*screen), path_);
}

}  // namespace osd::sim
