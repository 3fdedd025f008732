/*
 * Keeps a table of open serial lines that a signal handler can undo, and an event descriptor that
 * ends waits. Enter claims a slot and publishes the descriptor and lock file path, KeepSettings
 * adds the earlier settings, and Leave frees the slot. Plain fields are written before a release
 * store and read after an acquire load of the matching atomic, which takes the place of a lock.
 */
#include "link/PortRescue.h"

// termios2 lives in the kernel's headers, which clash with <termios.h>.
#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept;

namespace osd::link::rescue {

namespace {

// The handler acts on kEntered alone, so it passes over a slot still being filled.
enum State : int { kFree, kFilling, kEntered };

struct Slot {
  std::atomic<int> state{kFree};
  std::atomic<bool> hasSettings{false};
  int fd = -1;
  struct termios2 settings {};
  char lockFile[256] = {};
};

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "a signal handler reads the slots");

std::array<Slot, kSlots> lines;

// Made before main, so a signal handler only writes to it; above standard
// input, output and error, which may be closed at start and must not become
// this.
int MakeStopWaiting() {
  const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (fd < 0 || fd > STDERR_FILENO) return fd;
  // Should the descriptor land on 1, say, the duplicate gets 3 or higher.
  const int above = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  ::close(fd);
  return above;
}
const int stopWaiting = MakeStopWaiting();

// The process number at the start of a lock file, as PortLock writes it.
long OwnerOf(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return 0;
  char text[32] = {};
  const ssize_t got = ::read(fd, text, sizeof text - 1);
  ::close(fd);
  long pid = 0;
  for (ssize_t i = 0; i < got; ++i) {
    // Padding is skipped until a digit counts, and the newline ends the number; a failed read
    // gives -1 bytes, so the result is 0.
    if (text[i] == ' ' && pid == 0) continue;
    if (text[i] < '0' || text[i] > '9') break;
    pid = pid * 10 + (text[i] - '0');
  }
  return pid;
}

// Unsent output goes first, so that none of it leaves at the restored rate.
void PutBack(Slot& slot) {
  ::ioctl(slot.fd, TCFLSH, TCOFLUSH);
  if (slot.hasSettings.load(std::memory_order_acquire)) ::ioctl(slot.fd, TCSETS2, &slot.settings);
  ::ioctl(slot.fd, TIOCNXCL);
  if (slot.lockFile[0] && OwnerOf(slot.lockFile) == ::getpid()) ::unlink(slot.lockFile);
}

}  // namespace

int Enter(int fd, const QByteArray& lockFile) {
  for (int i = 0; i < kSlots; ++i) {
    Slot& slot = lines[i];
    int free = kFree;
    // The exchange lets one thread claim the slot. A failed one overwrites free, which is why it
    // is set anew for each slot.
    if (!slot.state.compare_exchange_strong(free, kFilling)) continue;
    slot.fd = fd;
    slot.hasSettings.store(false);
    // The terminating zero needs a byte, so 255 is the longest path kept; a longer one is stored
    // as empty and PutBack leaves that file alone.
    const bool fits = lockFile.size() < static_cast<qsizetype>(sizeof slot.lockFile);
    std::memset(slot.lockFile, 0, sizeof slot.lockFile);
    if (fits) std::memcpy(slot.lockFile, lockFile.constData(), lockFile.size());
    slot.state.store(kEntered, std::memory_order_release);
    return i;
  }
  return -1;
}

void KeepSettings(int slot, const void* settings, std::size_t size) {
  // A record of another size would not match the slot's structure and is ignored.
  if (slot < 0 || slot >= kSlots || size != sizeof(struct termios2)) return;
  std::memcpy(&lines[slot].settings, settings, size);
  lines[slot].hasSettings.store(true, std::memory_order_release);
}

void Leave(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  lines[slot].state.store(kFree, std::memory_order_release);
}

void StopWaiting() noexcept {
  const uint64_t one = 1;
  // The waits in SerialLink poll this descriptor without reading it, so one write keeps it
  // readable for all of them.
  const ssize_t written = ::write(stopWaiting, &one, sizeof one);
  (void)written;
}

int StopWaitingDescriptor() { return stopWaiting; }

void RestoreAllNow() noexcept {
  for (Slot& slot : lines)
    if (slot.state.load(std::memory_order_acquire) == kEntered) PutBack(slot);
}

}  // namespace osd::link::rescue
