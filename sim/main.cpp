// osdsim: the overlay chip on a pseudo-terminal, for trying the tool and
// testing it with no hardware; with --window it shows the chip's screen.
#include <signal.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "language/Language.h"
#include "sim/CommandLine.h"
#include "sim/ScreenWindow.h"
#include "sim/SimulatorHost.h"

namespace {

// Exit status of a run refused before it starts.
constexpr int kRefused = 2;

std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char** argv, bool window) {
  if (window) return std::make_unique<QApplication>(argc, argv);
  // Fonts need a GUI application; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  // Read before the application exists, so --help and --version need no platform.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // --lang is read now and the language used once the application exists.
  const osd::language::LanguageOption languageOption = osd::language::TakeLanguageOption(arguments);
  if (!languageOption.error.isEmpty()) {
    std::fprintf(stderr, "osdsim: %s\n", qPrintable(languageOption.error));
    return kRefused;
  }
  osd::sim::SimulatorOptions options;
  QString text;
  switch (osd::sim::ParseCommandLine(arguments, options, text)) {
    case osd::sim::Parsed::Run:
      break;
    case osd::sim::Parsed::Print:
      std::printf("%s\n", qPrintable(text.trimmed()));
      return 0;
    case osd::sim::Parsed::Refused:
      std::fprintf(stderr, "osdsim: %s\n", qPrintable(text));
      return kRefused;
  }
  // Before anything is made: without a display the application could not start.
  if (options.window) {
    const QString noDisplay = osd::sim::NoDisplayFor(QProcessEnvironment::systemEnvironment());
    if (!noDisplay.isEmpty()) {
      std::fprintf(stderr, "osdsim: %s\n", qPrintable(noDisplay));
      return kRefused;
    }
  }
  // Signals are taken by this thread alone, so the link is removed on the way
  // out: blocked before any thread starts (the platform may start its own).
  sigset_t endSignals;
  sigemptyset(&endSignals);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endSignals, s);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
  const std::unique_ptr<QGuiApplication> app = MakeApplication(argc, argv, options.window);
  const osd::language::LanguageChoice language = osd::language::ChooseLanguage(
      languageOption.value, qEnvironmentVariable(osd::language::kEnvironmentVariable));
  if (!language.problem.isEmpty()) std::fprintf(stderr, "osdsim: %s\n", qPrintable(language.problem));
  osd::language::UseLanguage(language.language);

  osd::sim::SimulatorHost host(options);
  if (!host.ok()) {
    std::fprintf(stderr, "osdsim: %s\n", qPrintable(host.error()));
    return 1;
  }
  std::printf("%s\n", qPrintable(host.devicePath()));
  std::fflush(stdout);
  std::fprintf(stderr, "osdsim: answering at %d baud, external memory code %d%s%s\n", options.chip.probeRate,
               options.chip.capacityCode, host.linkPath().isEmpty() ? "" : ", linked as ",
               qPrintable(host.linkPath()));

  std::unique_ptr<osd::sim::ScreenWindow> window;
  if (options.window) {
    window = std::make_unique<osd::sim::ScreenWindow>(host, options.chip.probeRate);
    window->show();
  }
  // Ends on a signal, once the line is hung up, or when the window is closed.
  QTimer ends;
  QObject::connect(&ends, &QTimer::timeout, [&] {
    const timespec now{0, 0};
    if (sigtimedwait(&endSignals, nullptr, &now) > 0 || host.hungUp()) app->quit();
  });
  ends.start(200);
  app->exec();
  if (host.hungUp()) std::fprintf(stderr, "osdsim: hung up\n");
  return 0;
}
