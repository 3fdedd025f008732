/*
 * Pairs each port name with its mapped path and the identity found there, so a name that maps to
 * nothing still keeps its place.
 */
#include "link/PortListing.h"

namespace osd::link {

std::vector<ListedPort> ListPorts(PortMap& map, const PortIdentifier& identifier, const QStringList& portNames,
                                  bool unreached) {
  std::vector<ListedPort> list;
  for (const QString& name : portNames) {
    const QString path = map.Resolve(name);
    // Identify is not called for an empty path.
    list.push_back({name, path, path.isEmpty() ? PortIdentity{} : identifier.Identify(path)});
  }
  if (unreached)
    for (const QString& path : map.UnreachedSystemPorts(portNames)) list.push_back({{}, path, identifier.Identify(path)});
  return list;
}

}  // namespace osd::link
