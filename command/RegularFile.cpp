/*
 * isFile follows links, and && keeps open from running when it fails.
 */
#include "command/RegularFile.h"

#include <QFileInfo>

namespace osd::command {

bool OpenRegularFile(QFile& file) { return QFileInfo(file.fileName()).isFile() && file.open(QIODevice::ReadOnly); }

}  // namespace osd::command
