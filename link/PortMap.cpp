#include "link/PortMap.h"

#include <QDir>
#include <QFileInfo>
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

}  // namespace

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
