/*
 * Maps COMn names to device paths, from a folder entry or else from a cached list of system ports.
 * StartAction decides whether the cached list is dropped, and the next resolution that needs it
 * lists again. A pinned name is answered before the folder or the list is consulted.
 */
#include "link/PortMap.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "link/SystemPorts.h"

namespace osd::link {

namespace {

int ComNumber(const QString& portName) {
  if (!portName.startsWith(QLatin1String("COM"))) return 0;
  bool ok = false;
  // "COM", "COM0" and "COMx" all give 0, which the caller takes as no port.
  const int n = portName.mid(3).toInt(&ok);
  return ok && n > 0 ? n : 0;
}

}  // namespace

QString ResolvePortName(const QString& portName, const QString& folder,
                        const std::function<QStringList()>& systemPorts) {
  const int n = ComNumber(portName);
  if (n == 0) return {};
  // A file, or a symlink even when it leads nowhere, in one system call.
  const QString local = QDir(folder).absoluteFilePath(portName);
  struct stat info {};
  if (::lstat(QFile::encodeName(local).constData(), &info) == 0) return local;
  const QStringList ports = systemPorts();
  // Numbers count from 1: COM3 takes ports[2], and with only two ports the result is empty.
  return n <= ports.size() ? ports[n - 1] : QString();
}

PortMap::PortMap(QString folder, std::function<QStringList()> listSystemPorts)
    : folder_(std::move(folder)), listSystemPorts_(std::move(listSystemPorts)) {
  if (!listSystemPorts_) {
    // Only the built-in lister gets a watch on /dev; with a given one StartAction finds no watch
    // and drops the list every time.
    listSystemPorts_ = SystemSerialPorts;
    deviceChanges_ = std::make_unique<FolderChanges>(QStringLiteral("/dev"));
  }
}

void PortMap::StartAction() {
  if (!deviceChanges_ || deviceChanges_->ChangedSinceAsked()) systemPorts_.reset();
}

void PortMap::Pin(const QString& portName, const QString& device) {
  pinnedName_ = portName;
  pinnedDevice_ = device;
}

const QStringList& PortMap::SystemPorts() {
  if (!systemPorts_) systemPorts_ = listSystemPorts_();
  return *systemPorts_;
}

QString PortMap::Resolve(const QString& portName) {
  if (!pinnedName_.isEmpty() && portName == pinnedName_) return pinnedDevice_;
  return ResolvePortName(portName, folder_, [this] { return SystemPorts(); });
}

QStringList PortMap::UnreachedSystemPorts(const QStringList& portNames) {
  // Canonical paths let a link and its target compare as the same device; a path that does not
  // exist is compared as written.
  const auto device = [](const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
  };
  QStringList reached;
  for (const QString& name : portNames) reached << device(Resolve(name));
  QStringList unreached;
  for (const QString& port : SystemPorts())
    if (!reached.contains(device(port))) unreached << port;
  return unreached;
}

}  // namespace osd::link
