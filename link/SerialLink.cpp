#include "link/SerialLink.h"

// termios2 lives in the kernel's headers, which clash with <termios.h>; this
// file uses only the former.
#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include <QFile>

#include "link/PortRescue.h"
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
// A write may take its bytes' time on the wire plus this before it counts as
// failed.
constexpr int64_t kWriteGraceMs = 1000;
constexpr int64_t kBitsPerByte = 10;

int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t WireTimeMs(int bytes, speed_t rate) {
  return rate > 0 ? int64_t{bytes} * kBitsPerByte * 1000 / rate : 0;
}

// What poll says of a line that hung up, was unplugged or closed.
bool IsLineGone(short revents) { return (revents & (POLLHUP | POLLERR | POLLNVAL)) != 0; }
// A read or write that failed for another reason than "not now".
bool IsLineError(ssize_t result) { return result < 0 && errno != EAGAIN && errno != EINTR; }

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

// The group whose members may read and write the device; empty when joining a
// group would not help (no group access, or only root's).
QString GroupGrantingAccess(const QString& device) {
  struct stat info {};
  if (::stat(device.toLocal8Bit().constData(), &info) != 0) return {};
  if (info.st_gid == 0 || (info.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) return {};
  const group* owner = ::getgrgid(info.st_gid);
  return owner ? QString::fromLocal8Bit(owner->gr_name) : QString();
}

// The device numbers of pseudo-terminal slaves (/dev/pts/N).
constexpr unsigned kFirstPtyMajor = 136;
constexpr unsigned kPtyMajors = 8;

bool IsPseudoTerminal(const struct stat& info) {
  return S_ISCHR(info.st_mode) && major(info.st_rdev) - kFirstPtyMajor < kPtyMajors;
}

bool IsPseudoTerminal(const QString& device) {
  struct stat info {};
  return ::stat(device.toLocal8Bit().constData(), &info) == 0 && IsPseudoTerminal(info);
}

bool IsPseudoTerminal(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && IsPseudoTerminal(info);
}

// True when some process holds a flock on device: the kernel lists every
// lock in /proc/locks as "N: FLOCK ADVISORY WRITE PID MAJ:MIN:INODE ...",
// with the numbers of the file system in hexadecimal.
bool IsFlocked(const QString& device) {
  struct stat info {};
  if (::stat(device.toLocal8Bit().constData(), &info) != 0) return false;
  const QByteArray file = QByteArray::number(major(info.st_dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(minor(info.st_dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(static_cast<qulonglong>(info.st_ino));
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : locks.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.contains("FLOCK") && fields.contains(file)) return true;
  }
  return false;
}

}  // namespace

OpenFailure ExplainOpenError(int error, const QString& device) {
  using Reason = OpenFailure::Reason;
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
    case EIO:  // a built-in port with no hardware behind it
      return {Reason::NoSuchDevice, device};
    case EBUSY:        // another program's exclusive mode
    case EWOULDBLOCK:  // another program's lock
      return {Reason::InUse, device};
    case EACCES:
    case EPERM:
      return {Reason::NoPermission, device, GroupGrantingAccess(device)};
    default:
      return {Reason::Other, device, {}, error};
  }
}

SerialLink::SerialLink(PortResolver resolver, QStringList lockFolders)
    : resolver_(std::move(resolver)),
      lockFolders_(lockFolders),
      lock_(std::move(lockFolders)),
      saved_(std::make_unique<Settings>()),
      working_(std::make_unique<Settings>()) {}

SerialLink::~SerialLink() { ClosePort(); }

int64_t SerialLink::NowMs() const { return SteadyMs(); }

bool SerialLink::OpenPort(const QString& name, int rate) {
  if (fd_ >= 0 || rate <= 0) return Refuse({OpenFailure::Reason::Other});
  const QString path = resolver_ ? resolver_(name) : QString();
  if (path.isEmpty()) return Refuse({OpenFailure::Reason::NoSuchDevice});

  fd_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    const int error = errno;
    return Refuse(error == EBUSY ? ExplainExclusiveMark(path) : ExplainOpenError(error, path));
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    CloseDevice();
    return Refuse(ExplainOpenError(error, path));
  }
  if (!lock_.Take(path)) {
    CloseDevice();
    return Refuse(ExplainOpenError(EBUSY, path));
  }
  // From here on a signal handler can put the line back.
  rescueSlot_ = rescue::Enter(fd_, QFile::encodeName(lock_.HeldPath()));
  // Neither the flock nor the lock file is held: an exclusive mark still on
  // the line was left by a program that died while the far end kept the
  // line open. It is taken over, as root can. A pseudo-terminal gets no mark
  // of ours: its far end keeps the line, and so the mark, alive after we
  // end, and a run that was killed would lock every user but root out of it.
  if (!IsPseudoTerminal(fd_) && ::ioctl(fd_, TIOCEXCL) != 0) {
    const int error = errno;
    CloseDevice();
    return Refuse(ExplainOpenError(error, path));
  }
  BuildWorkingSettings(working_->tio, rate);
  const bool saved = ::ioctl(fd_, TCGETS2, &saved_->tio) == 0;
  if (saved) rescue::KeepSettings(rescueSlot_, &saved_->tio, sizeof saved_->tio);
  if (!saved || !ApplyWorking(false)) {
    const int error = errno;
    ReleaseDevice();
    return Refuse(ExplainOpenError(error, path));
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
  lastFailure_ = {};
  return true;
}

bool SerialLink::Refuse(OpenFailure failure) {
  // Our descriptor is closed by now: whoever is found holds the device.
  if (failure.reason == OpenFailure::Reason::InUse) failure.holder = FindPortHolder(failure.device, lockFolders_);
  lastFailure_ = std::move(failure);
  return false;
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
  // Output that could not leave never will: drop it rather than wait on it.
  if (lineLost_ || outputStuck_) ::ioctl(fd_, TCFLSH, TCOFLUSH);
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

OpenFailure SerialLink::ExplainExclusiveMark(const QString& device) const {
  // Only the mark keeps us out (root would get past it). Ours come with a
  // flock and a lock file; a program that still holds the line shows by
  // those or, on a real port, by the mark itself, which goes with the last
  // program to close the line. On a pseudo-terminal the far end keeps the
  // line open, so a program that ended without clearing its mark left it.
  if (lock_.HeldByLiveProgram(device) || IsFlocked(device) || !IsPseudoTerminal(device))
    return {OpenFailure::Reason::InUse, device};
  return {OpenFailure::Reason::StaleMark, device};
}

void SerialLink::CloseDevice() {
  lock_.Release();
  rescue::Leave(rescueSlot_);
  rescueSlot_ = -1;
  ::close(fd_);  // also releases the flock
  fd_ = -1;
  lineLost_ = outputStuck_ = false;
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
  if (fd_ < 0 || n <= 0 || lineLost_) return 0;
  const int64_t deadline = SteadyMs() + kReadTimeoutMs;
  int got = TakeReadAhead(buffer, n);
  while (got < n) {
    // Only reached with the read-ahead used up. Wait before reading: a reply
    // is seldom there yet when its read begins.
    pollfd p[] = {{fd_, POLLIN, 0}, {rescue::StopWaitingDescriptor(), POLLIN, 0}};
    const int ready = ::poll(p, 2, static_cast<int>(std::max<int64_t>(deadline - SteadyMs(), 0)));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || p[1].revents) break;  // time-out, or the program is stopping
    const ssize_t r = ::read(fd_, readAhead_.data(), readAhead_.size());
    if (r > 0) {
      readAheadBegin_ = 0;
      readAheadEnd_ = static_cast<int>(r);
      got += TakeReadAhead(buffer + got, n - got);
      continue;
    }
    // A hung-up line stays ready and reads as empty: the reads before took
    // whatever was still queued.
    if (IsLineGone(p[0].revents) || IsLineError(r)) {
      lineLost_ = true;
      break;
    }
    if (SteadyMs() >= deadline) break;
  }
  return got;
}

int SerialLink::PortWrite(const uint8_t* buffer, int n) {
  if (fd_ < 0 || n <= 0 || lineLost_) return 0;
  const int64_t deadline = SteadyMs() + WireTimeMs(n, working_->tio.c_ospeed) + kWriteGraceMs;
  int written = 0;
  while (written < n) {
    const ssize_t w = ::write(fd_, buffer + written, n - written);
    if (w > 0) {
      written += static_cast<int>(w);
      continue;
    }
    if (IsLineError(w)) {
      lineLost_ = true;
      break;
    }
    const int64_t left = deadline - SteadyMs();
    if (left <= 0) break;
    pollfd p[] = {{fd_, POLLOUT, 0}, {rescue::StopWaitingDescriptor(), POLLIN, 0}};
    if (::poll(p, 2, static_cast<int>(left)) > 0) {
      if (p[1].revents) break;  // the program is stopping
      if (IsLineGone(p[0].revents)) {
        lineLost_ = true;
        break;
      }
    }
  }
  outputStuck_ = outputStuck_ || written < n;
  return written;
}

}  // namespace osd::link
