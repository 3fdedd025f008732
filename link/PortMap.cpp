#include "link/PortMap.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

// Serial ports with no device behind them: Bluetooth, virtual null modems,
// USB gadget ports.
bool IsDevicelessSerialPort(const QString& name) {
  return name.startsWith(QLatin1String("rfcomm")) || name.startsWith(QLatin1String("tnt")) ||
         name.startsWith(QLatin1String("ttyGS"));
}

// The 8250 driver makes ttyS0..ttyS31 whether or not there is a port.
bool Is8250PortThere(const QString& device) {
  const int fd = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  serial_struct info{};
  const bool there = ::ioctl(fd, TIOCGSERIAL, &info) == 0 && info.type != PORT_UNKNOWN;
  ::close(fd);
  return there;
}

bool IsSerialPort(const QDir& ttyClass, const QString& name, const QString& device) {
  const QFileInfo behind(ttyClass.filePath(name + QLatin1String("/device")));
  if (!behind.exists()) return IsDevicelessSerialPort(name);
  const QString driver = QFileInfo(QFileInfo(behind.filePath() + QLatin1String("/driver")).symLinkTarget()).fileName();
  return driver != QLatin1String("serial8250") || Is8250PortThere(device);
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
  const QStringList consoles =
      ConsoleDevices(ReadSystemText("/sys/class/tty/console/active"), ReadSystemText("/proc/cmdline"));
  return WithoutConsoles(SerialPortsIn(QStringLiteral("/sys/class/tty"), QStringLiteral("/dev")), consoles);
}

QStringList SerialPortsIn(const QString& ttyClassFolder, const QString& deviceFolder) {
  const QDir ttyClass(ttyClassFolder);
  QStringList usb, other;
  for (const QString& name : ttyClass.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    const QString device = QDir(deviceFolder).filePath(name);
    if (IsSerialPort(ttyClass, name, device)) (IsUsbAdapter(name) ? usb : other) << device;
  }
  const auto byName = [](const QString& a, const QString& b) {
    // ttyS2 before ttyS10: shorter names first, then by text.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  };
  std::sort(usb.begin(), usb.end(), byName);
  std::sort(other.begin(), other.end(), byName);
  return usb + other;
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

PortMap::PortMap(QString folder, std::function<QStringList()> listSystemPorts)
    : folder_(std::move(folder)), listSystemPorts_(listSystemPorts ? std::move(listSystemPorts) : SystemSerialPorts) {}

QString PortMap::Resolve(const QString& portName) {
  return ResolvePortName(portName, folder_, [this] {
    if (!systemPorts_) systemPorts_ = listSystemPorts_();
    return *systemPorts_;
  });
}

}  // namespace osd::link
