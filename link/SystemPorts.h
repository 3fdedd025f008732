#pragma once
#include <QString>
#include <QStringList>

namespace osd::link {

// The serial devices the system reports, USB adapters (ttyUSB*, ttyACM*)
// first, then the others (ttyS*), each group in name order, without the
// kernel's consoles. Read from sysfs in a few dozen system calls without
// opening any device (listing through udev takes thousands, tens of
// milliseconds).
QStringList SystemSerialPorts();

// The serial ports of the terminal class folder given (/sys/class/tty) as
// paths in deviceFolder (/dev), in the same order, consoles included. A
// terminal is a serial port when a device is behind it (its entry does not
// lead into devices/virtual/), except a port of the serial core whose type
// says no hardware answers there (the 8250 driver names ttyS0..ttyS31 in any
// case); of the virtual ones, Bluetooth, null-modem and USB gadget ports are.
// The kernel's virtual consoles (tty, tty0..tty63), console and ptmx are
// known by their names.
QStringList SerialPortsIn(const QString& ttyClassFolder, const QString& deviceFolder);

// The kernel's consoles as device paths: /dev/console, /dev/tty0, the names
// in activeConsoles (the text of /sys/class/tty/console/active) and those of
// the plain console= options of kernelCommandLine (/proc/cmdline).
QStringList ConsoleDevices(const QString& activeConsoles, const QString& kernelCommandLine);

// ports without those that are consoles: a frame written there would land on
// the system's console (often the first serial port of a virtual machine).
QStringList WithoutConsoles(const QStringList& ports, const QStringList& consoles);

}  // namespace osd::link
