// osdsim: the overlay chip on a pseudo-terminal, for trying the tool and
// testing it with no hardware.
#include <signal.h>

#include <QGuiApplication>
#include <cstdio>

#include "sim/CommandLine.h"
#include "sim/SimulatorHost.h"

int main(int argc, char** argv) {
  // Read before the application exists, so --help and --version need no platform.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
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
      return 2;
  }

  // Fonts need a GUI application; no window is ever shown.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  // Signals are taken by this thread alone, so the link is removed on the way out.
  sigset_t endSignals;
  sigemptyset(&endSignals);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endSignals, s);
  pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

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

  const timespec tick{0, 200 * 1000 * 1000};
  while (!host.hungUp()) {
    if (sigtimedwait(&endSignals, nullptr, &tick) > 0) break;
  }
  if (host.hungUp()) std::fprintf(stderr, "osdsim: hung up\n");
  return 0;
}
