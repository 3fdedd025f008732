#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "link/FolderChanges.h"

namespace osd::link {

// Turns a port name of the list ("COM1".."COM16") into a device path; an empty
// result means there is no such port.
using PortResolver = std::function<QString(const QString& portName)>;

// COMn names a file or symlink "COMn" in folder when there is one (so a link
// maps a port without root), otherwise the n-th of the system's ports, which
// are only listed when needed.
QString ResolvePortName(const QString& portName, const QString& folder,
                        const std::function<QStringList()>& systemPorts);

// The map a user's run works with: folder is the working folder at start-up.
// Listing the system's ports costs dozens of system calls, and a device
// search opens sixteen ports, so the list is taken at most once per user
// action: the first resolution after StartAction lists the ports, later ones
// reuse that list. The system's own list is taken again only when /dev has
// changed since. The folder is looked at on every resolution.
class PortMap {
 public:
  // An empty listSystemPorts lists the ports the system reports; a given one
  // is asked again at every action.
  explicit PortMap(QString folder, std::function<QStringList()> listSystemPorts = {});

  // A new action begins: an adapter plugged in or removed since the last one
  // is seen by the next resolution.
  void StartAction();
  // For the life of the map portName names device, whatever the folder or
  // the system holds (the simulator started with the tool as COM1); one name
  // at a time, every other keeps the usual rule.
  void Pin(const QString& portName, const QString& device);
  QString Resolve(const QString& portName);
  // The system's ports that none of portNames leads to: those past the
  // list's end, and those whose place a COMn link in the folder took.
  QStringList UnreachedSystemPorts(const QStringList& portNames);
  // Resolve as a resolver for the link; the map must outlive it.
  PortResolver Resolver() {
    return [this](const QString& portName) { return Resolve(portName); };
  }

 private:
  QString folder_;
  std::function<QStringList()> listSystemPorts_;
  std::unique_ptr<FolderChanges> deviceChanges_;  // none: the list may change at any time
  std::optional<QStringList> systemPorts_;
  QString pinnedName_;
  QString pinnedDevice_;

  const QStringList& SystemPorts();
};

}  // namespace osd::link
