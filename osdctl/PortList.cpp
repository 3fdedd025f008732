/*
 * Formats the list of serial ports for osdctl, as text lines or as a JSON document. Both take the
 * same entries, and an empty port name marks a system port that no COMn reaches.
 */
#include "osdctl/PortList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "command/PortMessages.h"

namespace osd::osdctl {

namespace {

// Keeps a line's first two columns filled, so that a script splitting at blanks finds the hint in
// the same place.
QString OrDash(const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; }

QJsonObject PortObject(const link::ListedPort& port) {
  const link::PortIdentity& id = port.identity;
  QJsonObject object{
      {QStringLiteral("path"), port.path},
      {QStringLiteral("device"), id.device},
      {QStringLiteral("shortName"), id.ShortName()},
      {QStringLiteral("driver"), id.driver},
      {QStringLiteral("vendorId"), id.vendorId},
      {QStringLiteral("productId"), id.productId},
      {QStringLiteral("manufacturer"), id.manufacturer},
      {QStringLiteral("product"), id.product},
      {QStringLiteral("serial"), id.serial},
      {QStringLiteral("usbPort"), id.usbPort},
      {QStringLiteral("byId"), QJsonArray::fromStringList(id.byId)},
      {QStringLiteral("byPath"), QJsonArray::fromStringList(id.byPath)},
  };
  // The key is left out rather than empty, so entries under "unreached" have no "port" at all.
  if (!port.port.isEmpty()) object.insert(QStringLiteral("port"), port.port);
  return object;
}

}  // namespace

QString PortListText(const std::vector<link::ListedPort>& ports) {
  QString text;
  // One arg call with three texts fills all places at once, so a %1 inside a name is not replaced
  // again.
  for (const link::ListedPort& port : ports)
    text += QStringLiteral("%1 %2 %3\n")
                .arg(OrDash(port.port), OrDash(port.identity.ShortName()), command::PortHint(port.path, port.identity));
  return text;
}

QByteArray PortListJson(const std::vector<link::ListedPort>& ports) {
  QJsonArray named, unreached;
  // Picks the array to append to; the order of ports is kept within each.
  for (const link::ListedPort& port : ports) (port.port.isEmpty() ? unreached : named).append(PortObject(port));
  return QJsonDocument(QJsonObject{{QStringLiteral("ports"), named}, {QStringLiteral("unreached"), unreached}})
      .toJson(QJsonDocument::Indented);
}

}  // namespace osd::osdctl
