/*
 * Builds one record line by putting the hex text of the bytes after the prefix.
 */
#include "command/Sinks.h"

#include "text/HexText.h"

namespace osd::command {

QString FormatLogLine(const QString& prefix, int count, const uint8_t* bytes) {
  return prefix + text::HexBytes(bytes, count);
}

}  // namespace osd::command
