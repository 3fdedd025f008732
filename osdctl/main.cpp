#include <QCoreApplication>
#include <cstdio>

#include "language/Language.h"

#include "osdctl/Osdctl.h"
#include "osdctl/StandardStreams.h"

// No window and no widget: pictures are read with Qt GUI's image classes,
// which need no display.
int main(int argc, char** argv) {
  osd::osdctl::GuardStandardStreams();
  QCoreApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  const osd::language::Start language = osd::language::StartInLanguage(arguments);
  if (!language.error.isEmpty()) {
    std::fprintf(stderr, "osdctl: %s\nTry \"osdctl --help\".\n", qPrintable(language.error));
    return osd::osdctl::kRefused;
  }
  if (!language.warning.isEmpty()) std::fprintf(stderr, "osdctl: %s\n", qPrintable(language.warning));
  return osd::osdctl::FinishOutput(osd::osdctl::RunOsdctl(arguments, QStringLiteral(OSD_VERSION)));
}
