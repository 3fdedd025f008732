#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace osd::link {

// Turns a port name of the list ("COM1".."COM16") into a device path; an empty
// result means there is no such port.
using PortResolver = std::function<QString(const QString& portName)>;

// The serial devices the system reports, USB adapters (ttyUSB*, ttyACM*)
// first, then the others (ttyS*), each group in name order.
QStringList SystemSerialPorts();

// COMn names a file or symlink "COMn" in folder when there is one (so a link
// maps a port without root), otherwise the n-th of the system's ports, which
// are only listed when needed.
QString ResolvePortName(const QString& portName, const QString& folder,
                        const std::function<QStringList()>& systemPorts);

// The resolver a user runs with: folder is the working folder at start-up.
PortResolver FolderThenSystemPorts(const QString& folder);

}  // namespace osd::link
