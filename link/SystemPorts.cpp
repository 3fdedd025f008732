#include "link/SystemPorts.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <memory>

namespace osd::link {

namespace {

constexpr char kPortUnknown = '0';  // the serial core's type of a port with no hardware

bool IsUsbAdapter(const QString& name) {
  return name.startsWith(QLatin1String("ttyUSB")) || name.startsWith(QLatin1String("ttyACM"));
}

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// tty, tty0..tty63, console and ptmx: never a serial port.
bool IsVirtualConsole(const char* name) {
  if (std::strcmp(name, "console") == 0 || std::strcmp(name, "ptmx") == 0) return true;
  if (!StartsWith(name, "tty")) return false;
  for (const char* c = name + 3; *c; ++c)
    if (*c < '0' || *c > '9') return false;
  return true;
}

// Bluetooth, virtual null modems, USB gadget ports: serial ports with no
// device behind them.
bool IsDevicelessSerialPort(const char* name) {
  return StartsWith(name, "rfcomm") || StartsWith(name, "tnt") || StartsWith(name, "ttyGS");
}

// The first character of the entry's type attribute; 0 where it has none
// (only ports of the serial core have one).
char SerialCoreType(int classFolder, const char* name) {
  const std::string path = std::string(name) + "/type";
  const int fd = ::openat(classFolder, path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  char type = 0;
  if (::read(fd, &type, 1) != 1) type = 0;
  ::close(fd);
  return type;
}

bool IsSerialPort(int classFolder, const char* name) {
  if (IsVirtualConsole(name)) return false;
  char target[PATH_MAX];
  const ssize_t length = ::readlinkat(classFolder, name, target, sizeof target - 1);
  if (length <= 0) return false;
  target[length] = '\0';
  if (std::strstr(target, "/devices/virtual/")) return IsDevicelessSerialPort(name);
  return SerialCoreType(classFolder, name) != kPortUnknown;
}

// The start of a small file of the system's (a few kilobytes at most).
QString ReadSystemText(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char text[4096];
  const ssize_t length = ::read(fd, text, sizeof text);
  ::close(fd);
  return length > 0 ? QString::fromLocal8Bit(text, length) : QString();
}

}  // namespace

QStringList SystemSerialPorts() {
  const QStringList consoles =
      ConsoleDevices(ReadSystemText("/sys/class/tty/console/active"), ReadSystemText("/proc/cmdline"));
  return WithoutConsoles(SerialPortsIn(QStringLiteral("/sys/class/tty"), QStringLiteral("/dev")), consoles);
}

QStringList SerialPortsIn(const QString& ttyClassFolder, const QString& deviceFolder) {
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(QFile::encodeName(ttyClassFolder).constData()),
                                                   ::closedir);
  if (!folder) return {};
  QStringList usb, other;
  while (const dirent* entry = ::readdir(folder.get())) {
    if (entry->d_name[0] == '.' || !IsSerialPort(::dirfd(folder.get()), entry->d_name)) continue;
    const QString name = QFile::decodeName(entry->d_name);
    (IsUsbAdapter(name) ? usb : other) << deviceFolder + QLatin1Char('/') + name;
  }
  const auto byName = [](const QString& a, const QString& b) {
    // ttyS2 before ttyS10: shorter names first, then by text.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  };
  std::sort(usb.begin(), usb.end(), byName);
  std::sort(other.begin(), other.end(), byName);
  return usb + other;
}

QStringList ConsoleDevices(const QString& activeConsoles, const QString& kernelCommandLine) {
  static const QRegularExpression blanks(QStringLiteral("\\s+"));
  static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
  QStringList names = activeConsoles.split(blanks, Qt::SkipEmptyParts);
  for (const QString& option : kernelCommandLine.split(blanks, Qt::SkipEmptyParts)) {
    if (option == QLatin1String("--")) break;  // the rest is for init
    if (option.startsWith(QLatin1String("console="))) names << option.mid(8).section(QLatin1Char(','), 0, 0);
  }
  QStringList devices{QStringLiteral("/dev/console"), QStringLiteral("/dev/tty0")};
  for (const QString& name : names)
    if (plainName.match(name).hasMatch()) devices << QStringLiteral("/dev/") + name;
  devices.removeDuplicates();
  return devices;
}

QStringList WithoutConsoles(const QStringList& ports, const QStringList& consoles) {
  QStringList kept;
  for (const QString& port : ports)
    if (!consoles.contains(port)) kept << port;
  return kept;
}

}  // namespace osd::link
