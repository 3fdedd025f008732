// Times the device search beside the waits it is made of: a search over 16
// absent ports, and one that finds the chip on the last rate of COM16.
//
//   build/bench/bench_search [runs]
//
// Prints the median of the runs (3 by default) and its ratio to the waits.
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "QuietDesktop.h"
#include "chip/DeviceSearch.h"
#include "link/SerialLink.h"
#include "sim/SimulatorHost.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::chip;
using namespace osd::sim;

namespace {

const QStringList kRates{"9600", "19200", "38400", "57600", "115200", "230400", "345600", "460800"};
constexpr int kChipRate = 460800;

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

class NullSinks : public StatusSink, public LogSink {
 public:
  void ShowStatus(const QString& text) override { last = text; }
  void LogBytes(const QString&, int, const uint8_t*) override {}
  QString last;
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

  SimulatorOptions options;
  options.chip.probeRate = kChipRate;
  SimulatorHost chip(options);
  if (!chip.ok()) {
    std::fprintf(stderr, "no simulator: %s\n", qPrintable(chip.error()));
    return 1;
  }
  const QString chipPath = chip.devicePath();
  const PortResolver chipOnCom16 = [chipPath](const QString& name) {
    return name == QLatin1String("COM16") ? chipPath : QString();
  };
  const double waits = 15 * kPortPauseMs + kDrainMs + kRates.size() * kRateChangeMs + (kRates.size() - 1) * kProbeWaitMs;
  Report("chip on COM16 at the last rate", MedianMs(runs, chipOnCom16, true), waits);
  return 0;
}
