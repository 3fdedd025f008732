#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "link/PortIdentity.h"
#include "link/PortMap.h"

namespace osd::link {

// One port of the list and what it leads to.
struct ListedPort {
  QString port;  // "COM1"; empty for a system port that no COMn reaches
  QString path;  // what the port name maps to; empty: nothing
  PortIdentity identity;
};

// Each of portNames with its path and identity, in order. With unreached,
// the system's ports that none of them leads to follow, without a name.
std::vector<ListedPort> ListPorts(PortMap& map, const PortIdentifier& identifier, const QStringList& portNames,
                                  bool unreached = false);

}  // namespace osd::link
