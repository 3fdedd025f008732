#pragma once
#include <QString>
#include <QStringList>

namespace osd::osdctl {

// Exit statuses besides those of a stop by signal (Interrupt.h).
constexpr int kSucceeded = 0;
constexpr int kChipOrLineFailed = 1;
constexpr int kRefused = 2;  // a usage error, or an input refused before anything was sent

// The whole program after the application object exists: reads the
// arguments (without the program name), runs the command on the serial port
// and prints its outcome. version is what --version names. Returns the exit
// status.
int RunOsdctl(const QStringList& arguments, const QString& version);

}  // namespace osd::osdctl
