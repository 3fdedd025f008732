// Times the device search as a user runs it: the main window, started in a
// folder of its own, searches with its own serial link and port map, so the
// system's serial ports are listed as in a user's run; the only COMn link in
// the folder is the simulator's COM16, when there is one. Each search is set
// beside the waits it is made of: the drain of each port that opens, the
// rate-change waits, the probe waits and the pauses between ports.
//
//   build/bench/bench_search [runs (5)]
//
// Which ports open is found out once beforehand (every opened port without a
// chip adds its drain and eight probe waits). QT_QPA_PLATFORM is offscreen
// unless set.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "Figures.h"
#include "app/AppDirectory.h"
#include "app/MainWindow.h"
#include "link/SerialLink.h"
#include "sim/SimulatorHost.h"

using namespace osd;

namespace {

constexpr double kGoal = 1.03;
constexpr int kPorts = 16;
constexpr int kRates = 8;
constexpr int kChipRate = 460800;  // the last rate of the list

// The waits a search is made of, in milliseconds.
constexpr double kPortPauseMs = 1.0;
constexpr double kDrainMs = link::SerialLink::kReadTimeoutMs;
constexpr double kRateChangeMs = 2.0;
constexpr double kProbeWaitMs = link::SerialLink::kReadTimeoutMs;

const QString kSearchFailed = QStringLiteral("搜索失败：请检查产品是否正确连接到计算机串口");
const QString kSearchFound = QStringLiteral("搜索成功：产品型号、串口号和通信速率已自动匹配");

QString PortName(int n) { return QStringLiteral("COM%1").arg(n); }

// Which of COM1..COM16 open, with the port map a user's run has.
std::vector<bool> PortsThatOpen(const QString& folder) {
  link::PortMap ports(folder);
  link::SerialLink probe(ports.Resolver());
  std::vector<bool> opens;
  for (int n = 1; n <= kPorts; ++n) {
    opens.push_back(probe.OpenPort(PortName(n), 9600));
    probe.ClosePort();
  }
  return opens;
}

// The waits of a search that finds the chip at the last rate of chipPort
// (1-based), or finds nothing when there is none.
double MandatedWaitsMs(const std::vector<bool>& opens, std::optional<int> chipPort) {
  double waits = 0;
  for (int n = 1; n <= kPorts; ++n) {
    if (chipPort == n) return waits + kDrainMs + kRates * kRateChangeMs + (kRates - 1) * kProbeWaitMs;
    if (opens[n - 1]) waits += kDrainMs + kRates * (kRateChangeMs + kProbeWaitMs);
    waits += kPortPauseMs;
  }
  return waits;
}

struct Scenario {
  const char* name;
  const char* title;
  std::vector<double> ms, ratios;
};

// Clicks the window's search button once; exits when the outcome is not the
// expected one.
void TimeSearch(app::MainWindow& window, const QString& expected, double waitsMs, Scenario& scenario) {
  auto* search = window.findChild<QPushButton*>(QStringLiteral("BtnSearchCmd"));
  auto* status = window.findChild<QLabel*>(QStringLiteral("StatusLine"));
  // A user's click comes from an idle event loop: what the last search
  // changed in the window has been painted by then.
  QCoreApplication::processEvents();
  QElapsedTimer timer;
  timer.start();
  search->click();
  const double ms = timer.nsecsElapsed() / 1e6;
  if (status->text() != expected) {
    std::fprintf(stderr, "%s: unexpected outcome \"%s\"\n", scenario.name, qPrintable(status->text()));
    std::exit(1);
  }
  scenario.ms.push_back(ms);
  scenario.ratios.push_back(ms / waitsMs);
}

void Print(const Scenario& s, double waitsMs) {
  std::printf("%s (waits %.1f ms):\n", s.title, waitsMs);
  PrintSpread("search", SpreadOf(s.ms), "ms");
  PrintSpread("search / waits", SpreadOf(s.ratios), "");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

  QTemporaryDir folder;
  const QString appDirectory = app::AppDirectoryFrom(folder.path());
  const std::vector<bool> opens = PortsThatOpen(appDirectory);
  std::printf("ports that open without the simulator:");
  for (int n = 1; n <= kPorts; ++n)
    if (opens[n - 1]) std::printf(" COM%d", n);
  std::printf("\n%d searches of each kind\n", runs);

  app::MainWindow window(app::WindowSetup{appDirectory, nullptr, {}, nullptr});
  Scenario none{"search_no_chip", "no chip", {}, {}};
  Scenario chip{"search_chip_com16", "chip on COM16 at 460800", {}, {}};
  const double noneWaits = MandatedWaitsMs(opens, std::nullopt);
  const double chipWaits = MandatedWaitsMs(opens, kPorts);
  {
    sim::SimulatorOptions options;
    options.chip.probeRate = kChipRate;
    options.linkName = PortName(kPorts);
    options.linkFolder = folder.path();
    // The chip comes and goes between the searches, as a user plugs it in:
    // alternate the two kinds so that neither always runs on a warmer cache.
    for (int r = 0; r < runs; ++r) {
      TimeSearch(window, kSearchFailed, noneWaits, none);
      sim::SimulatorHost host(options);
      if (!host.ok()) {
        std::fprintf(stderr, "no simulator: %s\n", qPrintable(host.error()));
        return 1;
      }
      TimeSearch(window, kSearchFound, chipWaits, chip);
    }
  }
  Print(none, noneWaits);
  Print(chip, chipWaits);
  PrintGoal(none.name, SpreadOf(none.ratios).median, kGoal);
  PrintGoal(chip.name, SpreadOf(chip.ratios).median, kGoal);
  return 0;
}
