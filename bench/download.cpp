// Times an external font library download against the simulator with real
// line timing, beside what the stop-and-wait protocol needs on the wire:
// every frame and its 6-byte acknowledgement at 10 bits a byte, plus the
// chip's erase time.
//
//   build/bench/bench_download [library bytes (65536)] [runs (3)]
//
// For 115200 and 460800 baud prints the median of the runs: the sequence
// time (first erase frame to last acknowledgement) over the wire limit; the
// tool's own share of it (from each reply's last byte to the next frame);
// the whole action (port opening included) and the tool thread's CPU time.
#include <time.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>

#include "FontDownloadRun.h"
#include "link/SerialLink.h"
#include "memory/MemoryFrames.h"
#include "sim/SimulatorHost.h"

using namespace osd::link;
using namespace osd::memory;
using namespace osd::sim;
using namespace bench;

namespace {

constexpr int kBitsPerByte = 10;
constexpr int kAckBytes = 6;
constexpr int kEraseFrameBytes = 9;
constexpr int kWriteOverhead = 9;

// Passes everything to the real link and adds up the tool's own turnaround:
// from the last byte of a reply to the next frame's write.
class TimedPort : public Port {
 public:
  explicit TimedPort(Port& inner) : inner_(inner) {}
  bool OpenPort(const QString& name, int rate) override { return inner_.OpenPort(name, rate); }
  bool SetBaudRate(int rate) override { return inner_.SetBaudRate(rate); }
  void ClosePort() override { inner_.ClosePort(); }
  bool IsOpen() const override { return inner_.IsOpen(); }
  int64_t NowMs() const override { return inner_.NowMs(); }
  int PortWrite(const uint8_t* buffer, int n) override {
    const auto before = Clock::now();
    if (lastRead_ > sent_) turnaround += before - lastRead_;
    const int written = inner_.PortWrite(buffer, n);
    sent_ = Clock::now();
    return written;
  }
  int PortRead(uint8_t* buffer, int n) override {
    const int got = inner_.PortRead(buffer, n);
    if (got > 0) lastRead_ = Clock::now();
    return got;
  }

  Clock::duration turnaround{};  // last reply byte to the next frame's write

 private:
  Port& inner_;
  Clock::time_point sent_{}, lastRead_{};
};

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// What the line and the chip need at least, in milliseconds.
double WireLimitMs(int64_t length, int rate) {
  int64_t bytes = kEraseFrameBytes + kAckBytes;
  for (int64_t offset = 0; offset < length; offset += kExternalBlock) {
    const int64_t n = std::min<int64_t>(kExternalBlock, length - offset);
    bytes += n + kWriteOverhead + kAckBytes;
  }
  const double eraseMs = std::lround(EraseTimeoutSeconds(kCapacityCode) * 1000.0 / kEraseScale);
  return bytes * kBitsPerByte * 1000.0 / rate + eraseMs;
}

struct Run {
  double sequenceMs = 0;
  double actionMs = 0;
  double cpuMs = 0;
  double turnaroundMs = 0;
  bool ok = false;
};

Run DownloadOnce(const QString& libraryPath, int rate) {
  SimulatorOptions options;
  options.chip.probeRate = rate;
  options.chip.capacityCode = kCapacityCode;
  options.chip.eraseScale = kEraseScale;
  options.lineTiming = true;
  SimulatorHost chip(options);
  if (!chip.ok()) {
    std::fprintf(stderr, "simulator: %s\n", qPrintable(chip.error()));
    return {};
  }
  SerialLink serial([&chip](const QString&) { return chip.devicePath(); });
  TimedPort link(serial);

  const double cpuBefore = ThreadCpuMs();
  const auto start = Clock::now();
  const Download download = DownloadFont(link, libraryPath, rate);
  Run run;
  run.actionMs = Ms(Clock::now() - start);
  run.cpuMs = ThreadCpuMs() - cpuBefore;
  run.sequenceMs = download.sequenceMs;
  run.turnaroundMs = Ms(link.turnaround);
  run.ok = download.ok;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int64_t length = argc > 1 ? std::atoll(argv[1]) : 65536;
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  QTemporaryDir dir;
  const QString path = WriteLibrary(dir, length);
  if (path.isEmpty()) return 2;

  std::printf("external font library of %lld bytes, %d runs, median:\n", static_cast<long long>(length), runs);
  std::printf("%8s %10s %12s %7s %14s %10s %8s %9s\n", "baud", "wire ms", "sequence ms", "ratio", "turnaround ms",
              "action ms", "cpu ms", "cpu/wall");
  for (const int rate : {115200, 460800}) {
    std::vector<double> sequence, action, cpu, turnaround;
    for (int i = 0; i < runs; ++i) {
      const Run run = DownloadOnce(path, rate);
      if (!run.ok) return 1;
      sequence.push_back(run.sequenceMs);
      action.push_back(run.actionMs);
      cpu.push_back(run.cpuMs);
      turnaround.push_back(run.turnaroundMs);
    }
    const double wire = WireLimitMs(length, rate);
    const double seq = Median(sequence);
    std::printf("%8d %10.1f %12.1f %7.4f %14.1f %10.1f %8.1f %9.4f\n", rate, wire, seq, seq / wire, Median(turnaround),
                Median(action), Median(cpu), Median(cpu) / Median(action));
  }
  return 0;
}
