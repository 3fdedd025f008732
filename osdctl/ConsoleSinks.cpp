/*
 * Keeps an action's latest status, explanation and text line for the run to print afterwards,
 * while record lines go out at once.
 */
#include "osdctl/ConsoleSinks.h"

#include "osdctl/StandardStreams.h"

namespace osd::osdctl {

void ConsoleSinks::ShowStatus(const QString& text) {
  status_ = text;
  // An explanation belongs to one status, so a new status drops it.
  explanation_.clear();
}

void ConsoleSinks::LogBytes(const QString& prefix, int count, const uint8_t* bytes) {
  if (count <= 0 && !prefix.isEmpty()) lastText_ = prefix;
  if (!recordTo_) return;
  std::fprintf(recordTo_, "%s\n", qPrintable(command::FormatLogLine(prefix, count, bytes)));
  FlushOutput(recordTo_);
}

void ConsoleSinks::Forget() {
  status_.clear();
  explanation_.clear();
  lastText_.clear();
}

}  // namespace osd::osdctl
