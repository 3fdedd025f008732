#include "link/PortMap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>
#include <algorithm>

namespace osd::link {

namespace {

int ComNumber(const QString& portName) {
  if (!portName.startsWith(QLatin1String("COM"))) return 0;
  bool ok = false;
  const int n = portName.mid(3).toInt(&ok);
  return ok && n > 0 ? n : 0;
}

bool IsUsbAdapter(const QString& name) {
  return name.startsWith(QLatin1String("ttyUSB")) || name.startsWith(QLatin1String("ttyACM"));
}

QString ReadSystemText(const char* path) {
  QFile file(QString::fromLatin1(path));
  return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

}  // namespace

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

QStringList SystemSerialPorts() {
  QStringList usb, other;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    (IsUsbAdapter(info.portName()) ? usb : other) << info.systemLocation();
  const auto byName = [](const QString& a, const QString& b) {
    // ttyS2 before ttyS10: shorter names first, then by text.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  };
  std::sort(usb.begin(), usb.end(), byName);
  std::sort(other.begin(), other.end(), byName);
  const QStringList consoles =
      ConsoleDevices(ReadSystemText("/sys/class/tty/console/active"), ReadSystemText("/proc/cmdline"));
  return WithoutConsoles(usb + other, consoles);
}

QString ResolvePortName(const QString& portName, const QString& folder,
                        const std::function<QStringList()>& systemPorts) {
  const int n = ComNumber(portName);
  if (n == 0) return {};
  const QFileInfo local(QDir(folder).filePath(portName));
  if (local.exists() || local.isSymLink()) return local.absoluteFilePath();
  const QStringList ports = systemPorts();
  return n <= ports.size() ? ports[n - 1] : QString();
}

PortResolver FolderThenSystemPorts(const QString& folder) {
  return [folder](const QString& portName) { return ResolvePortName(portName, folder, SystemSerialPorts); };
}

}  // namespace osd::link
