#pragma once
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

}  // namespace osd::sim
