#pragma once
#include <QString>

namespace osd::app {

// The working folder the program was started in, in native form and ending in
// exactly one separator: a root folder ("/", "C:\") stays as it is, any other
// folder gets one separator appended. File names are simply appended to it.
// Empty when there is no working folder.
QString AppDirectoryFrom(const QString& workingFolder);

// AppDirectoryFrom of the process's current working folder.
QString CurrentAppDirectory();

}  // namespace osd::app
