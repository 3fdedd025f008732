#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace osd::link {

// Turns a port name of the list ("COM1".."COM16") into a device path; an empty
// result means there is no such port.
using PortResolver = std::function<QString(const QString& portName)>;

// The serial devices the system reports, USB adapters (ttyUSB*, ttyACM*)
// first, then the others (ttyS*), each group in name order, without the
// kernel's consoles.
QStringList SystemSerialPorts();

// The kernel's consoles as device paths: /dev/console, /dev/tty0, the names
// in activeConsoles (the text of /sys/class/tty/console/active) and those of
// the plain console= options of kernelCommandLine (/proc/cmdline).
QStringList ConsoleDevices(const QString& activeConsoles, const QString& kernelCommandLine);

// ports without those that are consoles: a frame written there would land on
// the system's console (often the first serial port of a virtual machine).
QStringList WithoutConsoles(const QStringList& ports, const QStringList& consoles);

// COMn names a file or symlink "COMn" in folder when there is one (so a link
// maps a port without root), otherwise the n-th of the system's ports, which
// are only listed when needed.
QString ResolvePortName(const QString& portName, const QString& folder,
                        const std::function<QStringList()>& systemPorts);

// The resolver a user runs with: folder is the working folder at start-up.
PortResolver FolderThenSystemPorts(const QString& folder);

}  // namespace osd::link
