// Painting stays off the serial path: times the external font library
// download at 460800 baud against osdsim with line timing, started with and
// without --window (on the offscreen platform), the two in turn. On the
// chip's screen the animation, the banner and the clock move all along, so
// the window composes and paints a picture every tick of the download.
//
//   build/bench/bench_sim_window [runs of each (7)] [library bytes (65536)]
//
// Prints min, median and max of the sequence time (first erase frame
// to last acknowledgement) of each, then the ratio of the medians:
//   SIM_WINDOW_DOWNLOAD: RATIO (goal <= 1.01)
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <cstdlib>

#include "Figures.h"
#include "FontDownloadRun.h"
#include "command/Transaction.h"
#include "link/SerialLink.h"

using namespace osd::link;
using namespace osd::command;
using namespace bench;

namespace {

constexpr int kRate = 460800;
using Bytes = std::vector<uint8_t>;

Bytes Word(int value) { return {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)}; }

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes joined;
  for (const Bytes& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

// Three 48 x 42 frames doubled at the fastest speed, a banner of two
// paragraphs 48 points high stepping 8 points at the fastest speed, the
// time area on the clock and a line of text: the screen changes every 40 ms.
std::vector<std::pair<uint8_t, Bytes>> MovingScreen() {
  std::vector<std::pair<uint8_t, Bytes>> commands;
  for (uint8_t k = 1; k <= 3; ++k) {
    Bytes rows(6 * 42);
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<uint8_t>((i / 6) % 3 == k - 1U ? 0xFF : 0x81);
    commands.push_back({0x06, Join({{k, 0}, rows})});
  }
  commands.push_back({0x06, Join({{0, 0x80, 3, 0x10, 0}, Word(300), Word(100), {48, 42}})});
  const QByteArray first = QByteArrayLiteral("The chip's screen, live: ");
  commands.push_back({0x01, Join({{1, static_cast<uint8_t>(first.size())}, Bytes(first.begin(), first.end())})});
  commands.push_back({0x01, Join({{2, 6}, Bytes{'4', '6', '0', '8', '0', '0'}})});
  commands.push_back({0x01, Join({{0, 0x80, 2, 0, 7, 0x18, 1}, Word(10), Word(566), {10, 0, 0, 0}})});
  commands.push_back({0x03, {25, 6, 30, 12, 0, 0}});
  commands.push_back({0x04, Join({{1, 0x80, 0x90, 0x91, 0x22}, Word(422), Word(54), Word(566), Word(88),
                                  Bytes(8, 0), {8, 'x', 'x', ':', 'x', 'x', ':', 'x', 'x', 0, 0, 0}})});
  commands.push_back({0x08, Join({{0x90, 0x22}, Word(20), Word(20), Word(400), Word(60), {'O', 'S', 'D'}})});
  return commands;
}

bool SetUpScreen(Port& port) {
  TimingSinks sinks;
  auto frames = std::make_unique<FrameBuffer>();
  QuietDesktop desktop;
  Bench bench{port, *frames, sinks, sinks, desktop, QStringLiteral("COM1"), kRate};
  CommandStyle style;
  style.operation = QStringLiteral("画面");
  for (const auto& [code, payload] : MovingScreen())
    if (!RunCommand(bench, style, code, payload)) {
      std::fprintf(stderr, "setting up the screen failed: %s\n", qPrintable(sinks.status));
      return false;
    }
  return true;
}

// The processor time a process has used so far (user and system), from
// /proc: it shows the window at work.
double ProcessCpuMs(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QByteArray text = stat.readAll();
  // The fields after the parenthesised name: state is field 3, utime 14, stime 15.
  const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return 0;
  return (fields[11].toDouble() + fields[12].toDouble()) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Run {
  double sequenceMs = -1;  // negative: it failed
  double osdsimCpuMs = 0;
};

// One download against a fresh osdsim.
Run DownloadOnce(const QString& libraryPath, bool window) {
  QProcess osdsim;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  osdsim.setProcessEnvironment(environment);
  QStringList arguments = {"--rate",        QString::number(kRate), "--capacity", QString::number(kCapacityCode),
                           "--erase-scale", QString::number(kEraseScale), "--line-timing"};
  if (window) arguments << "--window";
  osdsim.start(OSDSIM, arguments);
  if (!osdsim.waitForReadyRead(10000)) {
    std::fprintf(stderr, "osdsim did not start: %s\n", osdsim.readAllStandardError().constData());
    return {};
  }
  const QString device = QString::fromLocal8Bit(osdsim.readLine()).trimmed();
  SerialLink link([&device](const QString&) { return device; });
  Run run;
  if (SetUpScreen(link)) {
    const double cpuBefore = ProcessCpuMs(osdsim.processId());
    const Download download = DownloadFont(link, libraryPath, kRate);
    run.osdsimCpuMs = ProcessCpuMs(osdsim.processId()) - cpuBefore;
    if (download.ok) run.sequenceMs = download.sequenceMs;
  }
  ::kill(static_cast<pid_t>(osdsim.processId()), SIGTERM);
  osdsim.waitForFinished(5000);
  return run;
}

// The runs of one kind.
struct Series {
  std::vector<double> ms, osdsimCpuMs;
  void Add(const Run& run) {
    ms.push_back(run.sequenceMs);
    osdsimCpuMs.push_back(run.osdsimCpuMs);
  }
  void Print(const char* name) const {
    std::printf("%s:\n", name);
    PrintSpread("sequence", SpreadOf(ms), "ms");
    PrintSpread("osdsim cpu", SpreadOf(osdsimCpuMs), "ms");
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  const int64_t length = argc > 2 ? std::atoll(argv[2]) : 65536;
  QTemporaryDir dir;
  const QString path = WriteLibrary(dir, length);
  if (path.isEmpty()) return 2;

  std::printf("external font library of %lld bytes at %d baud, %d runs of each, in turn:\n",
              static_cast<long long>(length), kRate, runs);
  Series without, with;
  for (int i = 0; i < runs; ++i) {
    for (const bool window : {false, true}) {
      const Run run = DownloadOnce(path, window);
      if (run.sequenceMs < 0) return 1;
      (window ? with : without).Add(run);
    }
  }
  without.Print("without window");
  with.Print("with window");
  PrintGoal("SIM_WINDOW_DOWNLOAD", SpreadOf(with.ms).median / SpreadOf(without.ms).median, 1.01);
  return 0;
}
