// Times start-up to the first painted window: the program's own start-up (the
// main window in a fresh working folder, as a user starts it) beside a bare
// QMainWindow of the same size holding one Chinese label in the window's face
// (any window that speaks Chinese pays for the font system and that face),
// each sample a fresh process of this program, the kinds taking turns. Also
// each one's peak memory at that moment, and how long after it the window is
// whole (the tool builds the pages not shown after its first paint). A third
// kind, the bare window with no text at all, shows what the label costs.
//
//   build/bench/bench_startup [runs (9)]
//
// A sample runs from just before its process is started until the paint
// event that first draws the window, and everything sent while handling it,
// is over. QT_QPA_PLATFORM is offscreen unless set.
#include "app/OverlayPages.h"
#include "app/Startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Figures.h"
#include "app/GuardedApplication.h"
#include "app/DesktopSession.h"
#include "app/WindowStyle.h"
#include "language/Language.h"
#include "language/Remembered.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kGoal = 1.5;
const char kChildOption[] = "--child";

double NowMs() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }

long PeakMemoryKb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  return 0;
}

// Notes the moments the main window gets its first event (it is being
// built), is shown, has been painted for the first time with all that paint
// caused, and is whole (every page built); prints them with the times of the
// earlier steps and the peak memory at the first paint, and ends the program.
class FirstPaintApplication : public osd::app::GuardedApplication {
 public:
  FirstPaintApplication(int& argc, char** argv, double mainMs) : GuardedApplication(argc, argv), mainMs_(mainMs) {
    appMs_ = NowMs();
  }

  bool notify(QObject* receiver, QEvent* event) override {
    const bool toWindow = qobject_cast<QMainWindow*>(receiver) != nullptr;
    if (toWindow && builtMs_ == 0) builtMs_ = NowMs();
    if (toWindow && event->type() == QEvent::Show && shownMs_ == 0) shownMs_ = NowMs();
    const bool windowPaint = toWindow && event->type() == QEvent::Paint;
    ++depth_;
    const bool handled = GuardedApplication::notify(receiver, event);
    --depth_;
    painted_ = painted_ || windowPaint;
    if (painted_ && depth_ == 0) {
      if (paintedMs_ == 0) {
        paintedMs_ = NowMs();
        peakKb_ = PeakMemoryKb();
      }
      if (IsWhole()) Report();
    }
    return handled;
  }

 private:
  static bool IsWhole() {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (auto* tool = qobject_cast<osd::app::MainWindow*>(window)) return tool->StartupFinished();
    return true;
  }

  void Report() {
    std::printf("%.3f %.3f %.3f %.3f %.3f %.3f %ld\n", mainMs_, appMs_, builtMs_, shownMs_, paintedMs_, NowMs(),
                peakKb_);
    std::fflush(stdout);
    std::_Exit(0);  // tearing the window down is no part of the sample
  }

  double mainMs_ = 0, appMs_ = 0, builtMs_ = 0, shownMs_ = 0, paintedMs_ = 0;
  long peakKb_ = 0;
  int depth_ = 0;
  bool painted_ = false;
};

// The kinds of start-up a child process makes.
const char kTool[] = "tool";
const char kBare[] = "bare";
const char kChineseLabel[] = "chinese";

int RunChild(int argc, char** argv, const char* kind) {
  const double mainMs = NowMs();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  FirstPaintApplication app(argc, argv, mainMs);
  if (std::strcmp(kind, kTool) == 0) {
    // As the program starts without arguments: in the language last chosen
    // (Chinese at first), named to the desktop.
    QStringList noArguments;
    osd::language::StartInLanguage(noArguments, osd::language::RememberedLanguage());
    osd::app::PresentAsInstalled();
    return osd::app::RunOsdBench(app, osd::app::WindowSetup{});
  }
  QMainWindow window;
  window.setFixedSize(1000, 700);
  if (std::strcmp(kind, kChineseLabel) == 0) {
    auto* label = new QLabel(QString::fromUtf8(osd::app::style::kWelcome));
    label->setFont(osd::app::style::WindowFont());
    window.setCentralWidget(label);
  }
  window.show();
  return app.exec();
}

// Milliseconds of each step of one start-up.
struct Sample {
  double toMain = 0, application = 0, beforeWindow = 0, building = 0, showing = 0, total = 0;
  double peakMiB = 0;
  double completing = 0;  // from the first paint until the window is whole
};

Sample RunSample(const QString& self, const QString& folder, const char* kind) {
  QProcess child;
  child.setWorkingDirectory(folder);
  const double startMs = NowMs();
  child.start(self, {QString::fromLatin1(kChildOption), QString::fromLatin1(kind)});
  const bool finished = child.waitForFinished(30000);
  const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
  if (!finished || child.exitCode() != 0 || fields.size() != 7) {
    std::fprintf(stderr, "the %s start-up failed: %s\n", kind, child.readAllStandardError().constData());
    std::exit(1);
  }
  double at[6];
  for (int i = 0; i < 6; ++i) at[i] = fields[i].toDouble();
  return {at[0] - startMs, at[1] - at[0], at[2] - at[1], at[3] - at[2], at[4] - at[3], at[4] - startMs,
          fields[6].toDouble() / 1024.0, at[5] - at[4]};
}

struct Samples {
  std::vector<Sample> all;
  std::vector<double> Of(double Sample::*field) const {
    std::vector<double> values;
    for (const Sample& s : all) values.push_back(s.*field);
    return values;
  }
  void Print(const char* title) const {
    std::printf("%s\n", title);
    PrintSpread("process start to main()", SpreadOf(Of(&Sample::toMain)), "ms");
    PrintSpread("QApplication", SpreadOf(Of(&Sample::application)), "ms");
    PrintSpread("then until the window is begun", SpreadOf(Of(&Sample::beforeWindow)), "ms");
    PrintSpread("window built and laid out", SpreadOf(Of(&Sample::building)), "ms");
    PrintSpread("shown to first paint done", SpreadOf(Of(&Sample::showing)), "ms");
    PrintSpread("process start to first painted window", SpreadOf(Of(&Sample::total)), "ms");
    PrintSpread("peak memory at first paint", SpreadOf(Of(&Sample::peakMiB)), "MiB");
    PrintSpread("then until every page is built", SpreadOf(Of(&Sample::completing)), "ms");
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], kChildOption) == 0)
    return RunChild(argc, argv, argv[2]);
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  const QString self = QCoreApplication::applicationFilePath();

  const char* const kinds[] = {kTool, kBare, kChineseLabel};
  Samples samples[3];
  Samples &tool = samples[0], &bare = samples[1], &chinese = samples[2];
  std::vector<double> ratios;
  for (int r = 0; r < runs; ++r) {
    // A working folder of its own for each start, as a fresh user's run has.
    QTemporaryDir folder;
    // Each kind goes first in turn, so none always meets a warmer cache.
    for (int k = 0; k < 3; ++k) {
      const int kind = (r + k) % 3;
      samples[kind].all.push_back(RunSample(self, folder.path(), kinds[kind]));
    }
    ratios.push_back(tool.all.back().total / chinese.all.back().total);
  }

  std::printf("start-up to the first painted window, %d runs of each, alternating (%s)\n", runs,
              qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM").constData());
  tool.Print("osdbench main window:");
  chinese.Print("bare QMainWindow with one Chinese label in the window's face:");
  bare.Print("bare QMainWindow with no text:");
  PrintSpread("ratio of tool to the label window in each run", SpreadOf(ratios), "");
  const auto median = [](const Samples& s, double Sample::*field) { return SpreadOf(s.Of(field)).median; };
  // What the label costs a window with no text; not a goal.
  std::printf("startup_empty_window_to_label: %.3f (no goal)\n",
              median(bare, &Sample::total) / median(chinese, &Sample::total));
  std::printf("startup_memory_empty_window_to_label: %.3f (no goal)\n",
              median(bare, &Sample::peakMiB) / median(chinese, &Sample::peakMiB));
  PrintGoal("startup", median(tool, &Sample::total) / median(chinese, &Sample::total), kGoal);
  PrintGoal("startup_memory", median(tool, &Sample::peakMiB) / median(chinese, &Sample::peakMiB), kGoal);
  return 0;
}
