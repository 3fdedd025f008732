#include "link/FolderChanges.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QFile>

namespace osd::link {

namespace {

constexpr uint32_t kEntryEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

// Empties the queue; whether there was anything in it.
bool DrainEvents(int fd) {
  alignas(inotify_event) char events[4096];
  bool any = false;
  while (::read(fd, events, sizeof events) > 0) any = true;
  return any;
}

}  // namespace

FolderChanges::FolderChanges(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (fd_ >= 0 && ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), kEntryEvents) < 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

FolderChanges::~FolderChanges() {
  if (fd_ >= 0) ::close(fd_);
}

bool FolderChanges::ChangedSinceAsked() {
  const bool first = !asked_;
  asked_ = true;
  if (fd_ < 0) return true;
  // A full queue (IN_Q_OVERFLOW) is an event too, so it counts as a change.
  return DrainEvents(fd_) || first;
}

}  // namespace osd::link
