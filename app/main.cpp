/*
 * Decides from the command line whether to print and leave, refuse to start, or open the window
 * with or without the simulator. The order matters: help and version come first, then the display
 * check, and only then the application object, whose argument list the language and leftover
 * checks work on. Refusals go to stderr with kRefused; otherwise the run function's result is the
 * exit status.
 */
#include <cstdio>
#include <cstring>

#include "app/DesktopSession.h"
#include "app/GuardedApplication.h"
#include "app/SimulatorChild.h"
#include "app/Startup.h"
#include "language/Language.h"
#include "language/Remembered.h"

namespace {

// Exit status of a start refused before the window exists.
constexpr int kRefused = 2;

constexpr char kUsage[] =
    "Usage: osdbench [--lang zh|en] [--simulate | --help | --version]\n"
    "Sets up and tries out video character-overlay (OSD) chips over a serial port.\n"
    "The ports COM1 to COM16 are the serial devices the system reports, or the\n"
    "files and symlinks named so in the working folder, which is also where\n"
    "User.cfg is written and the animation frames are read from (动画/).\n"
    "  --simulate  try it without a chip: COM1 is the simulator, the osdsim\n"
    "              installed beside osdbench, shown in its own window while\n"
    "              the tool runs\n"
    "  --lang      the language of the window: zh (Chinese, the default) or en\n"
    "              (English); else OSDBENCH_LANG, else the one last chosen in\n"
    "              the window\n"
    "Qt's own options (-platform, -style, ...) are taken as usual.\n";

bool Is(const char* argument, const char* option) { return std::strcmp(argument, option) == 0; }

}  // namespace

int main(int argc, char** argv) {
  // Answered before the application exists, so neither needs a display.
  for (int i = 1; i < argc; ++i) {
    // The first match in argument order wins, and nothing else is checked: "--bogus --help" prints
    // the usage and returns 0.
    if (Is(argv[i], "--version")) {
      std::printf("osdbench %s\n", OSD_VERSION);
      return 0;
    }
    if (Is(argv[i], "--help") || Is(argv[i], "-h")) {
      std::printf("%s", kUsage);
      return 0;
    }
  }

  // Checked before the application exists: without a display Qt would abort.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  // An empty answer lets the start go on; other text is the reason to print.
  const QString noDisplay = osd::app::NoDisplayFor(arguments, QProcessEnvironment::systemEnvironment());
  if (!noDisplay.isEmpty()) {
    std::fprintf(stderr, "osdbench: %s\n", qPrintable(noDisplay));
    return kRefused;
  }

  osd::app::GuardedApplication app(argc, argv);
  // Qt has taken its own options; whatever is left but --lang and --simulate
  // is not ours.
  QStringList ours = app.arguments().mid(1);
  // The tests below count on --lang and its value being gone from ours after this call.
  const osd::language::Start language = osd::language::StartInLanguage(ours, osd::language::RememberedLanguage());
  if (!language.error.isEmpty()) {
    std::fprintf(stderr, "osdbench: %s\n%s", qPrintable(language.error), kUsage);
    return kRefused;
  }
  // Unlike an error, a warning does not stop the start.
  if (!language.warning.isEmpty()) std::fprintf(stderr, "osdbench: %s\n", qPrintable(language.warning));
  // The whole list must be exactly one --simulate: given twice, or beside another leftover
  // argument, it is refused below.
  const bool simulate = ours == QStringList{QStringLiteral("--simulate")};
  if (!ours.isEmpty() && !simulate) {
    std::fprintf(stderr, "osdbench: unknown argument \"%s\"\n%s", qPrintable(ours.first()), kUsage);
    return kRefused;
  }
  osd::app::PresentAsInstalled();
  if (simulate) return osd::app::RunOsdBenchOnSimulator(app, osd::app::SimulatorBeside());
  return osd::app::RunOsdBench(app, osd::app::WindowSetup{});
}
