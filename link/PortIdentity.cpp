#include "link/PortIdentity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace osd::link {

namespace {

// The folder as the system names it, links resolved, where it exists.
QString Canonical(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

// A device attribute of sysfs: one short line.
QString Attribute(const QString& folder, const char* name) {
  QFile file(folder + QLatin1Char('/') + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.read(256)).trimmed();
}

// The driver bound to the device in folder. The serial core's own port and
// controller devices (bus serial-base) stand between a built-in port and
// its real driver: they do not count.
QString DriverOf(const QString& folder) {
  const QString driver = QFileInfo(folder + QStringLiteral("/driver")).symLinkTarget();
  if (driver.isEmpty() || driver.contains(QLatin1String("/bus/serial-base/"))) return {};
  return QFileInfo(driver).fileName();
}

void ReadUsbDevice(const QString& folder, PortIdentity& identity) {
  identity.vendorId = Attribute(folder, "idVendor");
  identity.productId = Attribute(folder, "idProduct");
  identity.manufacturer = Attribute(folder, "manufacturer");
  identity.product = Attribute(folder, "product");
  identity.serial = Attribute(folder, "serial");
  identity.usbPort = QFileInfo(folder).fileName();
}

// The names in folder (a by-id or by-path folder) by the device each leads to.
QMultiHash<QString, QString> NamesByDevice(const QString& folder) {
  QMultiHash<QString, QString> names;
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
    const QString device = QFileInfo(dir.filePath(name)).canonicalFilePath();
    if (!device.isEmpty()) names.insert(device, name);
  }
  return names;
}

QStringList Sorted(QStringList names) {
  names.sort();
  return names;
}

// Letters, digits, '.', '_' and '-' stay; anything else becomes '_'.
QString FileNameSafe(QString text) {
  for (QChar& c : text) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                       c == u'.' || c == u'_' || c == u'-';
    if (!plain) c = u'_';
  }
  return text;
}

}  // namespace

QString PortIdentity::ShortName() const {
  if (device.isEmpty()) return {};
  if (!IsUsb()) return FileNameSafe(QString(name).replace(QLatin1Char('/'), QLatin1Char('-')));
  const QString ids = vendorId + QLatin1Char('-') + productId;
  if (!serial.isEmpty()) return FileNameSafe(ids + QLatin1Char('-') + serial);
  if (!usbPort.isEmpty()) return FileNameSafe(ids) + QLatin1Char('@') + FileNameSafe(usbPort);
  return FileNameSafe(ids);
}

QString PortIdentity::Summary() const {
  if (!IsUsb()) return driver;
  QString words = product;
  if (!manufacturer.isEmpty() && !product.startsWith(manufacturer))
    words = product.isEmpty() ? manufacturer : manufacturer + QLatin1Char(' ') + product;
  QStringList details{vendorId + QLatin1Char(':') + productId};
  if (!driver.isEmpty()) details << driver;
  if (!serial.isEmpty()) details << QStringLiteral("serial ") + serial;
  return (words.isEmpty() ? QStringLiteral("USB") : words) + QStringLiteral(" (") + details.join(QStringLiteral(", ")) +
         QLatin1Char(')');
}

PortIdentifier::PortIdentifier(const QString& sysFolder, const QString& devFolder)
    : sysFolder_(Canonical(sysFolder)),
      devFolder_(Canonical(devFolder)),
      byId_(NamesByDevice(devFolder_ + QStringLiteral("/serial/by-id"))),
      byPath_(NamesByDevice(devFolder_ + QStringLiteral("/serial/by-path"))) {}

PortIdentity PortIdentifier::Identify(const QString& path) const {
  PortIdentity identity;
  identity.device = QFileInfo(path).canonicalFilePath();
  if (identity.device.isEmpty()) return identity;
  const QString devPrefix = devFolder_ + QLatin1Char('/');
  identity.name = identity.device.startsWith(devPrefix) ? identity.device.mid(devPrefix.size())
                                                         : QFileInfo(identity.device).fileName();
  identity.byId = Sorted(byId_.values(identity.device));
  identity.byPath = Sorted(byPath_.values(identity.device));

  // The terminal's entry leads to the device behind it; pseudo-terminals and
  // other virtual ones have none.
  if (identity.name.contains(QLatin1Char('/'))) return identity;
  const QString entry = sysFolder_ + QStringLiteral("/class/tty/") + identity.name;
  const QString sysPrefix = sysFolder_ + QLatin1Char('/');
  for (QString folder = QFileInfo(entry + QStringLiteral("/device")).canonicalFilePath(); folder.startsWith(sysPrefix);
       folder = QFileInfo(folder).path()) {
    if (identity.driver.isEmpty()) identity.driver = DriverOf(folder);
    if (QFileInfo::exists(folder + QStringLiteral("/idVendor"))) {
      ReadUsbDevice(folder, identity);
      break;
    }
  }
  return identity;
}

}  // namespace osd::link
