// Times the device search beside the waits it is made of: a search over 16
// absent ports, and one that finds the chip on the last rate of COM16.
//
//   build/bench/bench_search [runs]
//
// Prints the median of the runs (3 by default) and its ratio to the waits.
#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <QStringList>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "link/DeviceSearch.h"
#include "link/SerialLink.h"

extern "C" int ioctl(int fd, unsigned long request, ...) noexcept;

namespace {

const QStringList kRates{"9600", "19200", "38400", "57600", "115200", "230400", "345600", "460800"};
constexpr int kChipRate = 460800;
constexpr uint8_t kChipAnswer = 0xA3;

// What the search's own waits add up to, in milliseconds.
constexpr double kPortPauseMs = 1.0;
constexpr double kDrainMs = 100.0;
constexpr double kRateChangeMs = 2.0;
constexpr double kProbeWaitMs = 100.0;

QStringList Ports() {
  QStringList ports;
  for (int n = 1; n <= 16; ++n) ports << QStringLiteral("COM%1").arg(n);
  return ports;
}

class QuietDesktop : public Desktop {
 public:
  QString OpenFileDialog(const QString&, int) override { return {}; }
  void MessageBox(const QString&) override {}
  bool AskOkCancel(const QString&) override { return false; }
  void ProcessPaintEvents() override {}
  void ProcessPendingEvents() override {}
  void SetWindowEnabled(bool) override {}
  void SetBusy(bool) override {}
  void ShowProgress(int) override {}
};

class NullSinks : public StatusSink, public LogSink {
 public:
  void ShowStatus(const QString& text) override { last = text; }
  void LogBytes(const QString&, int, const uint8_t*) override {}
  QString last;
};

// The chip's side of the probe on a pseudo-terminal: answers 0x5A only while
// the line runs at its rate.
class ProbeAnswerer {
 public:
  ProbeAnswerer() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    path_ = QString::fromLocal8Bit(::ptsname(master_));
    // Held open so the master never sees a hang-up between the search's opens.
    holder_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    thread_ = std::thread([this] { Serve(); });
  }
  ~ProbeAnswerer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (holder_ >= 0) ::close(holder_);
    if (master_ >= 0) ::close(master_);
  }
  const QString& path() const { return path_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN)) continue;
      uint8_t bytes[64];
      const ssize_t n = ::read(master_, bytes, sizeof bytes);
      if (n > 0 && std::find(bytes, bytes + n, 0x5A) != bytes + n && LineRate() == kChipRate)
        (void)::write(master_, &kChipAnswer, 1);
    }
  }
  int LineRate() const {
    struct termios2 tio {};
    return ::ioctl(master_, TCGETS2, &tio) == 0 ? static_cast<int>(tio.c_ospeed) : -1;
  }

  int master_ = -1;
  int holder_ = -1;
  QString path_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

double MedianMs(int runs, const PortResolver& resolver, bool expectFound) {
  auto frames = std::make_unique<FrameBuffer>();
  SerialLink link(resolver);
  NullSinks sinks;
  QuietDesktop desktop;
  Bench bench{link, *frames, sinks, sinks, desktop, QStringLiteral("COM1"), 9600};
  std::vector<double> times;
  for (int r = 0; r < runs; ++r) {
    const auto start = std::chrono::steady_clock::now();
    const auto found = SearchDevice(bench, Ports(), kRates);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (found.has_value() != expectFound) {
      std::fprintf(stderr, "unexpected outcome: %s\n", qPrintable(sinks.last));
      std::exit(1);
    }
    times.push_back(took.count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

void Report(const char* name, double measuredMs, double waitsMs) {
  std::printf("%-34s %8.1f ms   waits %8.1f ms   ratio %.3f\n", name, measuredMs, waitsMs, measuredMs / waitsMs);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

  const PortResolver noPorts = [](const QString&) { return QString(); };
  Report("16 absent ports", MedianMs(runs, noPorts, false), 16 * kPortPauseMs);

  ProbeAnswerer chip;
  if (chip.path().isEmpty()) {
    std::fprintf(stderr, "no pseudo-terminal\n");
    return 1;
  }
  const QString chipPath = chip.path();
  const PortResolver chipOnCom16 = [chipPath](const QString& name) {
    return name == QLatin1String("COM16") ? chipPath : QString();
  };
  const double waits = 15 * kPortPauseMs + kDrainMs + kRates.size() * kRateChangeMs + (kRates.size() - 1) * kProbeWaitMs;
  Report("chip on COM16 at the last rate", MedianMs(runs, chipOnCom16, true), waits);
  return 0;
}
