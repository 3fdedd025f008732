// The same 256 KiB external font library sent by one osdctl run to 1, 4 and
// 8 boards at once: each board a simulator with line timing behind its own
// pseudo-terminal, osdctl a process of its own with a link per board. The
// boards share nothing but the PC, so 8 boards should take about as long as
// one. Printed per board count: the run's wall time, boards per hour and
// osdctl's processor time per board (user and system, from the finished
// child), then the wall time for N boards over that for one.
//
//   build/bench/bench_gang [runs (3)] [rate (460800)]
//
// Every run starts fresh simulators; the board counts take turns going
// first.
#include <sys/resource.h>

#include <QGuiApplication>
#include <QProcess>
#include <cstdlib>
#include <map>

#include "Figures.h"
#include "FontDownloadRun.h"
#include "sim/SimulatorHost.h"

using namespace osd;
using bench::Clock;

namespace {

constexpr double kGoal = 1.10;
constexpr int64_t kLibraryBytes = 256 * 1024;
const int kBoardCounts[] = {1, 4, 8};

double ChildrenCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Sample {
  double wallMs = 0;
  double cpuMs = 0;  // osdctl's, all boards
};

// One osdctl run sending the library to `boards` fresh simulators.
std::optional<Sample> GangRun(const QString& library, int boards, int rate) {
  std::vector<std::unique_ptr<sim::SimulatorHost>> chips;
  QStringList ports;
  for (int i = 0; i < boards; ++i) {
    sim::SimulatorOptions options;
    options.chip.probeRate = rate;
    options.chip.capacityCode = bench::kCapacityCode;
    options.chip.eraseScale = bench::kEraseScale;
    options.lineTiming = true;
    chips.push_back(std::make_unique<sim::SimulatorHost>(options));
    if (!chips.back()->ok()) {
      std::fprintf(stderr, "simulator: %s\n", qPrintable(chips.back()->error()));
      return std::nullopt;
    }
    ports << chips.back()->devicePath();
  }
  QProcess osdctl;
  osdctl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const double cpuBefore = ChildrenCpuMs();
  const Clock::time_point started = Clock::now();
  osdctl.start(QStringLiteral(OSDCTL),
               {"--ports", ports.join(','), "--baud", QString::number(rate), "font", "external", library});
  if (!osdctl.waitForFinished(600000) || osdctl.exitStatus() != QProcess::NormalExit || osdctl.exitCode() != 0) {
    std::fprintf(stderr, "osdctl on %d boards failed:\n%s\n", boards, osdctl.readAllStandardOutput().constData());
    return std::nullopt;
  }
  const Sample sample{bench::Ms(Clock::now() - started), ChildrenCpuMs() - cpuBefore};
  return sample;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const int rate = argc > 2 ? std::atoi(argv[2]) : 460800;
  QTemporaryDir dir;
  const QString library = bench::WriteLibrary(dir, kLibraryBytes);
  if (library.isEmpty()) return 2;

  std::printf("external font library of %lld bytes at %d baud to 1, 4 and 8 boards, %d runs of each\n",
              static_cast<long long>(kLibraryBytes), rate, runs);
  std::map<int, std::vector<double>> wallMs, cpuPerBoardMs, boardsPerHour;
  for (int r = 0; r < runs; ++r) {
    for (size_t k = 0; k < std::size(kBoardCounts); ++k) {
      const int boards = kBoardCounts[(k + r) % std::size(kBoardCounts)];
      const std::optional<Sample> sample = GangRun(library, boards, rate);
      if (!sample) return 1;
      wallMs[boards].push_back(sample->wallMs);
      cpuPerBoardMs[boards].push_back(sample->cpuMs / boards);
      boardsPerHour[boards].push_back(boards * 3600e3 / sample->wallMs);
    }
  }
  for (const int boards : kBoardCounts) {
    std::printf(" %d board%s:\n", boards, boards == 1 ? "" : "s");
    PrintSpread("wall time", SpreadOf(wallMs[boards]), "ms");
    PrintSpread("boards per hour", SpreadOf(boardsPerHour[boards]), "");
    PrintSpread("osdctl CPU per board", SpreadOf(cpuPerBoardMs[boards]), "ms");
  }
  const double one = SpreadOf(wallMs[1]).median;
  std::printf("gang_4: %.3f (no goal)\n", SpreadOf(wallMs[4]).median / one);
  PrintGoal("gang_8", SpreadOf(wallMs[8]).median / one, kGoal);
  return 0;
}
