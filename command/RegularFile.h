#pragma once
#include <QFile>

namespace osd::command {

// Opens file for reading only when its name is a regular file (or a link to
// one). A FIFO, a device or a folder is refused before it is opened, so
// reading a file the user named can never wait forever or touch a device.
bool OpenRegularFile(QFile& file);

}  // namespace osd::command
