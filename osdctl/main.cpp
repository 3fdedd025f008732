#include <QCoreApplication>

#include "osdctl/Osdctl.h"
#include "osdctl/StandardStreams.h"

// No window and no widget: pictures are read with Qt GUI's image classes,
// which need no display.
int main(int argc, char** argv) {
  osd::osdctl::GuardStandardStreams();
  QCoreApplication app(argc, argv);
  return osd::osdctl::FinishOutput(osd::osdctl::RunOsdctl(app.arguments().mid(1), QStringLiteral(OSD_VERSION)));
}
