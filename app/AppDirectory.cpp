#include "app/AppDirectory.h"

#include <QDir>

namespace osd::app {

QString AppDirectoryFrom(const QString& workingFolder) {
  // No working folder (it was deleted under us): no folder to write into,
  // rather than the root.
  if (workingFolder.isEmpty()) return {};
  const QString native = QDir::toNativeSeparators(workingFolder);
  if (QDir(workingFolder).isRoot()) return native;
  return native + QDir::separator();
}

QString CurrentAppDirectory() { return AppDirectoryFrom(QDir::currentPath()); }

}  // namespace osd::app
