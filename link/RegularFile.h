#pragma once
#include <QFile>

namespace osd::link {

// Opens file (by its name) for reading only when it is a regular file or a
// link to one. The name is opened without waiting and checked on the opened
// descriptor, so a FIFO, a device or a folder is refused at once and nothing
// can swap the file in between: reading a file the user named never waits
// forever or touches a device.
bool OpenRegularFile(QFile& file);

}  // namespace osd::link
