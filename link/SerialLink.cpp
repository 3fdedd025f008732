#include "link/SerialLink.h"

// termios2 lives in the kernel's headers, which clash with <termios.h>; this
// file uses only the former.
#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "link/PreciseDelay.h"

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept;

namespace osd::link {

struct SerialLink::Settings {
  struct termios2 tio {};
};

namespace {

constexpr int kDrainChunk = 256;
// A device that never stops sending would keep the drain going for ever; past
// this the port is handed over as it is and the frame reader's own bound
// deals with the noise.
constexpr int64_t kDrainBoundMs = 2000;

int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// 8 data bits, no parity, one stop bit, raw binary, no flow control of any
// kind, built from nothing. Reads never block in the driver: PortRead keeps
// its own 100 ms total time-out.
void BuildWorkingSettings(struct termios2& tio, int rate) {
  tio = {};
  tio.c_cflag = CS8 | CREAD | CLOCAL | BOTHER | (BOTHER << IBSHIFT);
  tio.c_ispeed = static_cast<speed_t>(rate);
  tio.c_ospeed = static_cast<speed_t>(rate);
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  // XON/XOFF characters as the chip's tool always set them; without IXON and
  // IXOFF they have no effect on the traffic.
  tio.c_cc[VSTART] = 0x01;
  tio.c_cc[VSTOP] = 0x13;
}

// Root gets past another program's exclusive mode at open(); that program
// still owns the line, and our close would clear its mode.
bool HeldExclusivelyByAnother(int fd) {
  int exclusive = 0;
  return ::ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0;
}

}  // namespace

SerialLink::SerialLink(PortResolver resolver)
    : resolver_(std::move(resolver)), saved_(std::make_unique<Settings>()), working_(std::make_unique<Settings>()) {}

SerialLink::~SerialLink() { ClosePort(); }

int64_t SerialLink::NowMs() const { return SteadyMs(); }

bool SerialLink::OpenPort(const QString& name, int rate) {
  if (fd_ >= 0 || rate <= 0) return false;
  const QString path = resolver_ ? resolver_(name) : QString();
  if (path.isEmpty()) return false;

  fd_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) return false;
  if (HeldExclusivelyByAnother(fd_) || ::flock(fd_, LOCK_EX | LOCK_NB) != 0 || ::ioctl(fd_, TIOCEXCL) != 0) {
    CloseDevice();
    return false;
  }
  BuildWorkingSettings(working_->tio, rate);
  if (::ioctl(fd_, TCGETS2, &saved_->tio) != 0 || !ApplyWorking(false)) {
    ReleaseDevice();
    return false;
  }
  // Hold DTR and RTS de-asserted; a pseudo-terminal has no modem lines and
  // refuses, which is fine.
  constexpr int kDtr = 0x002, kRts = 0x004;  // TIOCM_DTR, TIOCM_RTS
  const int lines = kDtr | kRts;
  ::ioctl(fd_, TIOCMBIC, &lines);

  uint8_t scratch[kDrainChunk];
  const int64_t drainUntil = SteadyMs() + kDrainBoundMs;
  while (PortRead(scratch, kDrainChunk) > 0 && SteadyMs() < drainUntil) {
  }
  DiscardReadAhead();
  return true;
}

bool SerialLink::ApplyWorking(bool waitForOutput) {
  return ::ioctl(fd_, waitForOutput ? TCSETSW2 : TCSETS2, &working_->tio) == 0;
}

bool SerialLink::SetBaudRate(int rate) {
  if (fd_ < 0) return false;
  const speed_t previous = working_->tio.c_ospeed;
  working_->tio.c_ispeed = working_->tio.c_ospeed = static_cast<speed_t>(rate);
  if (rate > 0 && ApplyWorking(true)) {
    PreciseDelay(2000);
    return true;
  }
  working_->tio.c_ispeed = working_->tio.c_ospeed = previous;
  ApplyWorking(false);
  return false;
}

void SerialLink::ClosePort() {
  if (fd_ < 0) return;
  // Wait for output to leave before the old rate comes back.
  ::ioctl(fd_, TCSETSW2, &saved_->tio);
  ReleaseDevice();
}

void SerialLink::ReleaseDevice() {
  // The exclusive mode outlives our descriptor while anyone else keeps the
  // line open (the simulator does), so clear it before letting go.
  ::ioctl(fd_, TIOCNXCL);
  CloseDevice();
}

void SerialLink::CloseDevice() {
  ::close(fd_);  // also releases the flock
  fd_ = -1;
  DiscardReadAhead();
}

void SerialLink::DiscardReadAhead() { readAheadBegin_ = readAheadEnd_ = 0; }

int SerialLink::TakeReadAhead(uint8_t* buffer, int n) {
  const int count = std::min(n, readAheadEnd_ - readAheadBegin_);
  std::memcpy(buffer, readAhead_.data() + readAheadBegin_, count);
  readAheadBegin_ += count;
  return count;
}

int SerialLink::PortRead(uint8_t* buffer, int n) {
  if (fd_ < 0 || n <= 0) return 0;
  const int64_t deadline = SteadyMs() + kReadTimeoutMs;
  int got = TakeReadAhead(buffer, n);
  while (got < n) {
    // Only reached with the read-ahead used up. Wait before reading: a reply
    // is seldom there yet when its read begins.
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(std::max<int64_t>(deadline - SteadyMs(), 0)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || !(p.revents & POLLIN)) break;  // time-out, hung up or error
    const ssize_t r = ::read(fd_, readAhead_.data(), readAhead_.size());
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;  // line gone
    readAheadBegin_ = 0;
    readAheadEnd_ = static_cast<int>(r);
    got += TakeReadAhead(buffer + got, n - got);
  }
  return got;
}

int SerialLink::PortWrite(const uint8_t* buffer, int n) {
  if (fd_ < 0 || n <= 0) return 0;
  int written = 0;
  while (written < n) {
    const ssize_t w = ::write(fd_, buffer + written, n - written);
    if (w > 0) {
      written += static_cast<int>(w);
      continue;
    }
    if (w < 0 && errno != EAGAIN && errno != EINTR) break;
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, -1) < 0 && errno != EINTR) break;
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) break;
  }
  return written;
}

}  // namespace osd::link
