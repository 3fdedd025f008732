/*
 * Opens a pseudo-terminal master, makes its slave available by path and moves bytes through the
 * master without blocking, with poll doing the waiting. Line settings are read as the kernel's
 * termios2, from the master or by opening a device by its path.
 */
#include "PseudoTerminal.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept;

PseudoTerminal::PseudoTerminal() {
  // Non-blocking mode lets Read keep its deadline, and close-on-exec keeps started programs from
  // inheriting the master, which would hold the line open after HangUp.
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (master_ < 0) return;
  if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
    ::close(master_);
    // A negative descriptor makes ok() false and keeps the destructor from closing it a second
    // time.
    master_ = -1;
    return;
  }
  slavePath_ = QString::fromLocal8Bit(::ptsname(master_));
}

PseudoTerminal::~PseudoTerminal() {
  if (master_ >= 0) ::close(master_);
}

void PseudoTerminal::HangUp() {
  if (master_ >= 0) ::close(master_);
  master_ = -1;
}

void PseudoTerminal::Write(const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t w = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (w > 0) {
      done += w;
    } else {
      pollfd p{master_, POLLOUT, 0};
      ::poll(&p, 1, 100);
    }
  }
}

// Can return more than count bytes, since a chunk takes up to 512 at once. The deadline is looked
// at only when nothing is waiting, so bytes already there are collected even with a time-out of 0.
std::vector<uint8_t> PseudoTerminal::Read(int count, int timeoutMs) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + milliseconds(timeoutMs);
  std::vector<uint8_t> got;
  uint8_t chunk[512];
  while (static_cast<int>(got.size()) < count) {
    const ssize_t r = ::read(master_, chunk, sizeof chunk);
    if (r > 0) {
      got.insert(got.end(), chunk, chunk + r);
      continue;
    }
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
    if (left <= 0) break;
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) break;
  }
  return got;
}

int PseudoTerminal::SlaveRate() const {
  struct termios2 tio {};
  if (::ioctl(master_, TCGETS2, &tio) != 0) return -1;
  // termios2 holds the speed as a plain number, so rates without a B constant are reported too.
  return static_cast<int>(tio.c_ospeed);
}

std::vector<uint8_t> PseudoTerminal::SlaveSettings() const {
  struct termios2 tio {};
  ::ioctl(master_, TCGETS2, &tio);
  std::vector<uint8_t> bytes(sizeof tio);
  std::memcpy(bytes.data(), &tio, sizeof tio);
  return bytes;
}

std::vector<uint8_t> LineSettings(const QString& device) {
  const int fd = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {};
  struct termios2 tio {};
  const bool read = ::ioctl(fd, TCGETS2, &tio) == 0;
  ::close(fd);
  if (!read) return {};
  std::vector<uint8_t> bytes(sizeof tio);
  std::memcpy(bytes.data(), &tio, sizeof tio);
  return bytes;
}
