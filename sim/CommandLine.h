#pragma once
#include <QString>
#include <QStringList>

#include "sim/SimulatorHost.h"

namespace osd::sim {

// Reads osdsim's command line (arguments[0] is the program) into options.
// False with a message in error for anything it cannot take; helpRequested
// is set for --help, with the usage text in error.
bool ParseCommandLine(const QStringList& arguments, SimulatorOptions& options, QString& error, bool& helpRequested);

}  // namespace osd::sim
