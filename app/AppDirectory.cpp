#include "app/AppDirectory.h"

#include <QDir>

QString AppDirectoryFrom(const QString& workingFolder) {
  const QString native = QDir::toNativeSeparators(workingFolder);
  if (QDir(workingFolder).isRoot()) return native;
  return native + QDir::separator();
}

QString CurrentAppDirectory() { return AppDirectoryFrom(QDir::currentPath()); }
