#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "link/PortListing.h"

namespace osd::osdctl {

// What `osdctl ports` prints: a line for each port, its name (or "-" for a
// system port no COMn reaches), its identity's short name (or "-") and the
// port list's hint, separated by blanks:
//   COM1 1a86-7523@1-2 /dev/ttyUSB0 · USB Serial (1a86:7523, ch341-uart) · by-id ...
QString PortListText(const std::vector<link::ListedPort>& ports);

// The same as a JSON document: {"ports": [...], "unreached": [...]}, each
// entry with every field of the identity (empty where unknown).
QByteArray PortListJson(const std::vector<link::ListedPort>& ports);

}  // namespace osd::osdctl
