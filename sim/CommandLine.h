#pragma once
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "sim/SimulatorHost.h"

namespace osd::sim {

// What the command line asks for: run with the options; print text and end
// (--help, --version); or refuse it, with text saying why.
enum class Parsed { Run, Print, Refused };

// Reads osdsim's command line (arguments[0] is the program) into options.
// Needs no application object.
Parsed ParseCommandLine(const QStringList& arguments, SimulatorOptions& options, QString& text);

// Why --window cannot show a window in this environment (no display to show
// it on); empty when it can. A platform chosen in QT_QPA_PLATFORM (offscreen
// included) is taken as it is, except xcb and wayland without their display.
QString NoDisplayFor(const QProcessEnvironment& environment);

}  // namespace osd::sim
