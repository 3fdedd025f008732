/*
 * Names a frame by using its code as an index into a table, after telling the banner's records
 * from the system control by their length.
 */
#include "sim/CommandName.h"

#include <iterator>

#include "link/Frame.h"
#include "link/Protocol.h"
#include "sim/FrameReceiver.h"

namespace osd::sim {

namespace {

// By command code.
const char* const kNames[] = {
    "version read", "system control", "display parameters", "date and time", "information area",
    "circle",       "animation",      "cursor",             "string",        "picture",
    "clear and fill", "line",         "display memory",     "memory erase",  "memory write",
};

}  // namespace

QString CommandName(const std::vector<uint8_t>& frame) {
  const size_t overhead = link::frame::kOverhead;
  // A frame this short is incomplete, so it gets an empty name before its code is read.
  if (frame.size() < overhead) return {};
  const uint8_t code = FrameReceiver::CodeOf(frame);
  // Longer payloads of the system control code carry the banner's records.
  if (code == link::kSystemControl && frame.size() > overhead + 1) return QStringLiteral("banner");
  // The table covers codes 0x00 to 0x0E; 0x0F comes out as "code 0x0f".
  if (code >= std::size(kNames)) return QStringLiteral("code 0x%1").arg(code, 2, 16, QLatin1Char('0'));
  return QString::fromLatin1(kNames[code]);
}

}  // namespace osd::sim
