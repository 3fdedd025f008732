#pragma once
#include <QString>
#include <cstdint>
#include <optional>

#include "command/Bench.h"

namespace osd::chip {

namespace version {
// EditVersion's text whenever no version could be read.
QString Unknown();  // "未知版本"
// The reply is read one byte at a time until the line falls silent; a reply
// this long is refused anyway, so reading stops here.
constexpr int kReadLimit = 255;
}  // namespace version

// The version text of a raw reply of count bytes: a length byte L, then L
// bytes of GBK text (cut at the first zero byte). Accepted only when
// 20 < count < 255 and 4 < L < count.
std::optional<QString> ParseVersionReply(const uint8_t* reply, int count);

// What reading the version gives EditVersion.
struct ChipVersion {
  QString text;       // the version, or version::Unknown()
  bool read = false;  // the chip sent a version
};

// Reads the chip's version and reports the outcome. Nothing when the port
// could not be opened (EditVersion stays as it was).
std::optional<ChipVersion> ReadChipVersion(command::Bench& bench);

}  // namespace osd::chip
