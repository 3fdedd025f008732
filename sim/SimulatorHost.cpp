/*
 * Runs the simulator behind a pseudo-terminal on one serving thread. Bytes flow from Serve to
 * Take, which feeds them to the simulator under mutex_ and collects the answers, then to Deliver,
 * which holds each back until it is due and writes it to the master. Viewers on other threads
 * reach the simulator under the same mutex, while the record file, delays and writes to the line
 * stay outside it. stopping_ with wake_ cuts a pending delay short, so the destructor can join the
 * thread before it closes the descriptors.
 */
#include "sim/SimulatorHost.h"

// termios2 lives in the kernel's headers, which clash with <termios.h>; this
// file uses only the former.
#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "sim/Motion.h"
#include "sim/ScreenPicture.h"
#include "sim/SnapshotWriter.h"
#include "text/HexText.h"

// Declared by hand to match the C library's function: the kernel headers above give the request
// numbers but no prototype.
extern "C" int ioctl(int fd, unsigned long request, ...) noexcept;

namespace osd::sim {

namespace {

constexpr int kPollMs = 50;
// A frame that stops for this long is dropped, so a broken one cannot spoil
// the next action's frame.
constexpr auto kQuietReset = std::chrono::milliseconds(500);
constexpr int kWriteGiveUpMs = 1000;
constexpr int kArrivalWaitMs = 200;
constexpr int kBitsPerByte = 10;

QString HexLine(const std::vector<uint8_t>& bytes) {
  return text::HexBytes(bytes.data(), static_cast<int>(bytes.size())).trimmed();
}

// Take copies new frames out of the ones the simulator keeps, so a record needs keepFrames. It is
// set here because the simulator is built from these options in the initialiser list.
SimulatorOptions KeepingFramesToRecord(SimulatorOptions options) {
  if (!options.recordPath.isEmpty()) options.chip.keepFrames = true;
  return options;
}

bool IsPortName(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("^COM([1-9]|1[0-6])$"));
  return pattern.match(name).hasMatch();
}

}  // namespace

// Each failure sets error_ and returns before the thread starts, and the destructor copes with
// whatever was made by then. The thread starts only once both descriptors are set, since Serve
// uses them without a lock.
SimulatorHost::SimulatorHost(SimulatorOptions options)
    : options_(KeepingFramesToRecord(std::move(options))), simulator_(std::make_unique<ChipSimulator>(options_.chip)) {
  simulator_->SetFaults(options_.faults);
  if (!options_.recordPath.isEmpty()) {
    record_ = std::make_unique<QFile>(options_.recordPath);
    if (!record_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
      error_ = QStringLiteral("cannot write the record file %1: %2").arg(options_.recordPath, record_->errorString());
      return;
    }
  }
  // The first picture shows the empty screen and proves the path writable.
  if (!options_.snapshotPath.isEmpty() && !SaveScreenPicture(ComposeScreen(simulator_->state()), options_.snapshotPath)) {
    error_ = QStringLiteral("cannot write the snapshot %1").arg(options_.snapshotPath);
    return;
  }
  if (!OpenTerminal() || !MakeLink()) return;
  thread_ = std::thread([this] { Serve(); });
  if (!options_.snapshotPath.isEmpty()) snapshot_ = std::make_unique<SnapshotWriter>(*this, options_.snapshotPath);
}

SimulatorHost::~SimulatorHost() {
  stopping_ = true;
  {
    // Taken so the notice cannot fall between a waiter's look at stopping_ and its going to sleep,
    // which would cost the rest of the delay.
    const std::lock_guard lock(waitMutex_);
    wake_.notify_all();
  }
  if (thread_.joinable()) thread_.join();
  snapshot_.reset();  // its last picture shows everything taken
  if (master_ >= 0) ::close(master_);
  if (slave_ >= 0) ::close(slave_);
  RemoveLink();
}

bool SimulatorHost::OpenTerminal() {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
    error_ = QStringLiteral("cannot open a pseudo-terminal: %1").arg(QString::fromLocal8Bit(::strerror(errno)));
    return false;
  }
  devicePath_ = QString::fromLocal8Bit(::ptsname(master_));
  slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (slave_ < 0) {
    error_ = QStringLiteral("cannot open %1: %2").arg(devicePath_, QString::fromLocal8Bit(::strerror(errno)));
    return false;
  }
  // Raw from the start: the settings a tool restores on close must not echo
  // a late answer back to the chip.
  struct termios2 tio {};
  ::ioctl(slave_, TCGETS2, &tio);
  tio.c_iflag = 0;
  tio.c_oflag = 0;
  tio.c_lflag = 0;
  // BOTHER takes the rate as a plain number from c_ispeed and c_ospeed; the shifted one does so
  // for the input side.
  tio.c_cflag = CS8 | CREAD | CLOCAL | BOTHER | (BOTHER << IBSHIFT);
  tio.c_ispeed = tio.c_ospeed = static_cast<speed_t>(options_.chip.probeRate);
  ::ioctl(slave_, TCSETS2, &tio);
  return true;
}

bool SimulatorHost::MakeLink() {
  if (options_.linkName.isEmpty()) return true;
  if (!IsPortName(options_.linkName)) {
    error_ = QStringLiteral("the link name must be COM1 to COM16, not \"%1\"").arg(options_.linkName);
    return false;
  }
  const QString folder = options_.linkFolder.isEmpty() ? QDir::currentPath() : options_.linkFolder;
  const QString path = QDir(folder).absoluteFilePath(options_.linkName);
  const QFileInfo existing(path);
  // Asked before exists(), which follows the link and is false once the old device is gone;
  // symlink() would then fail on the leftover name.
  if (existing.isSymLink()) {
    // A link left behind by an earlier run; a real file is never replaced.
    ::unlink(QFile::encodeName(path).constData());
  } else if (existing.exists()) {
    error_ = QStringLiteral("%1 exists and is not a link; not replacing it").arg(path);
    return false;
  }
  if (::symlink(QFile::encodeName(devicePath_).constData(), QFile::encodeName(path).constData()) != 0) {
    error_ = QStringLiteral("cannot make the link %1: %2").arg(path, QString::fromLocal8Bit(::strerror(errno)));
    return false;
  }
  linkPath_ = path;
  return true;
}

void SimulatorHost::RemoveLink() {
  if (linkPath_.isEmpty()) return;
  // Only our own link: another run may have replaced it meanwhile.
  const QFileInfo link(linkPath_);
  if (link.isSymLink() && link.symLinkTarget() == devicePath_) ::unlink(QFile::encodeName(linkPath_).constData());
  linkPath_.clear();
}

std::vector<std::vector<uint8_t>> SimulatorHost::Frames() const {
  return Inspect([](const ChipSimulator& s) { return s.state().frames; });
}

std::vector<uint8_t> SimulatorHost::LastFrame() const {
  return Inspect([](const ChipSimulator& s) { return s.state().lastFrame; });
}

std::optional<ScreenState> SimulatorHost::ScreenSince(ScreenWatch& watch) {
  // A fresh watch has moving set, so its first look gets past this check.
  if (!watch.moving && commandCount_ == watch.commands) return std::nullopt;
  const std::lock_guard lock(mutex_);
  simulator_->AdvanceTo(ChipTimeAt(Clock::now()));
  const ChipState& state = simulator_->state();
  watch.commands = state.commandCount;
  watch.moving = SomethingMoves(state);
  // A command can come without a new screen version. The watch has noted the count by now, so the
  // next look can return early if nothing moves.
  if (simulator_->screenVersion() == watch.version) return std::nullopt;
  watch.version = simulator_->screenVersion();
  return ScreenState(state);
}

ChipTime SimulatorHost::ChipTimeAt(Clock::time_point t) const {
  return std::chrono::duration_cast<ChipTime>(t - started_);
}

void SimulatorHost::SetFaults(const Faults& faults) {
  const std::lock_guard lock(mutex_);
  simulator_->SetFaults(faults);
}

// Returns 0 when the settings cannot be read; Deliver then reckons with the configured rate.
int SimulatorHost::SlaveRate() const {
  // On the master this reports the slave's settings, custom rates included.
  struct termios2 tio {};
  if (::ioctl(master_, TCGETS2, &tio) != 0) return 0;
  return static_cast<int>(tio.c_ospeed);
}

void SimulatorHost::Serve() {
  uint8_t bytes[4096];
  while (!stopping_ && !hungUp_) {
    pollfd p{master_, POLLIN, 0};
    if (::poll(&p, 1, kPollMs) <= 0) continue;
    const ssize_t n = ::read(master_, bytes, sizeof bytes);
    if (n > 0) {
      Take(bytes, static_cast<int>(n));
    } else if (p.revents & (POLLHUP | POLLERR)) {
      // With a hang-up pending poll returns at once, so without this pause the loop would spin.
      WaitUntil(Clock::now() + std::chrono::milliseconds(kPollMs));  // nobody on the line
    }
  }
}

void SimulatorHost::Take(const uint8_t* bytes, int count) {
  bytesTaken_ += count;
  const int rate = SlaveRate();
  const auto arrived = Clock::now();
  std::vector<Answer> answers;
  std::vector<std::vector<uint8_t>> newFrames;
  {
    const std::lock_guard lock(mutex_);
    if (arrived - lastByte_ > kQuietReset) simulator_->LineIdle();
    simulator_->AdvanceTo(ChipTimeAt(arrived));
    // Frames from this index on are new: with 3 kept and 2 finished by these bytes, indexes 3 and
    // 4 are copied for the record, to be written after the lock is let go.
    const size_t known = simulator_->state().frames.size();
    answers = simulator_->Receive({bytes, static_cast<size_t>(count)}, rate);
    const auto& frames = simulator_->state().frames;
    if (record_) newFrames.assign(frames.begin() + known, frames.end());
    commandCount_ = simulator_->state().commandCount;
  }
  lastByte_ = arrived;
  for (const auto& frame : newFrames) record_->write((HexLine(frame) + QLatin1Char('\n')).toLatin1());
  if (record_) record_->flush();
  Deliver(answers, rate, arrived);
}

void SimulatorHost::Deliver(const std::vector<Answer>& answers, int rate, Clock::time_point arrived) {
  const int lineRate = rate > 0 ? rate : options_.chip.probeRate;
  for (const Answer& answer : answers) {
    if (!answer.bytes.empty()) {
      auto delay = std::chrono::microseconds(0);
      if (options_.lineTiming) {
        // 10 request bytes and 14 answer bytes make 240 bits, 25000 microseconds at 9600 baud. The
        // product below needs 64 bits: from 215 bytes on it would overflow an int.
        const int64_t bits = int64_t(answer.requestBytes + answer.bytes.size()) * kBitsPerByte;
        delay += std::chrono::microseconds(bits * 1000000 / lineRate) + std::chrono::milliseconds(answer.workMs);
      }
      if (answer.slow) delay += std::chrono::milliseconds(options_.slowAnswerMs);
      // Counts from the last answer's end when that is later than the arrival, so two answers to
      // one batch, 25 ms each, leave after about 25 and 50 ms. False means the host is stopping.
      if (!WaitUntil(std::max(arrived, lineFreeAt_) + delay)) return;
      WriteToLine(answer.bytes);
      lineFreeAt_ = Clock::now();
    }
    if (answer.hangUp) {
      HangUp();
      return;
    }
  }
}

bool SimulatorHost::WaitUntil(Clock::time_point deadline) {
  std::unique_lock lock(waitMutex_);
  // wait_until gives the predicate's value, so true from here means the deadline passed and false
  // that the host is stopping.
  return !wake_.wait_until(lock, deadline, [this] { return stopping_.load(); });
}

bool SimulatorHost::WriteToLine(const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  const auto giveUp = Clock::now() + std::chrono::milliseconds(kWriteGiveUpMs);
  while (done < bytes.size()) {
    const ssize_t w = ::write(master_, bytes.data() + done, bytes.size() - done);
    if (w > 0) {
      done += static_cast<size_t>(w);
      continue;
    }
    // A full queue (EAGAIN) or an interrupted call is tried again; the time limit covers the whole
    // answer, not each piece.
    if (w < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (Clock::now() >= giveUp || stopping_) return false;  // nobody reads the line
    pollfd p{master_, POLLOUT, 0};
    ::poll(&p, 1, kPollMs);
  }
  return true;
}

void SimulatorHost::HangUp() {
  // Closing drops what the tool has not read yet, so let it take the answer
  // first: wait for the bytes to reach the slave's queue, then to leave it.
  const auto unread = [this] {
    int count = 0;
    return ::ioctl(slave_, FIONREAD, &count) == 0 ? count : 0;
  };
  const auto waitFor = [this](auto done, int ms) {
    const auto giveUp = Clock::now() + std::chrono::milliseconds(ms);
    while (!done() && Clock::now() < giveUp && WaitUntil(Clock::now() + std::chrono::milliseconds(5))) {
    }
  };
  // If the tool has read everything before the first look, or nothing was sent, this just runs its
  // 200 ms.
  waitFor([&] { return unread() > 0; }, kArrivalWaitMs);
  waitFor([&] { return unread() == 0; }, kWriteGiveUpMs);
  hungUp_ = true;  // before the close, so whoever sees the line go sees the flag too
  ::close(master_);
  ::close(slave_);
  // The destructor closes only descriptors that are not negative, so neither is closed twice.
  master_ = slave_ = -1;
}

}  // namespace osd::sim
