/*
 * Lays out the bytes of the animation's two kinds of record, a frame and the control record that
 * plays the frames. Nothing is range-checked here: record number, frame count, speed and sizes are
 * simply cut to a byte, so callers must keep them in range.
 */
#include "overlay/AnimationRecords.h"

#include "overlay/DisplayAttributes.h"
#include "overlay/OverlayCommand.h"

namespace osd::overlay {

namespace {
constexpr uint8_t kControlRecord = 0;
constexpr uint8_t kShownBit = 0x80;
}  // namespace

std::vector<uint8_t> FrameRecordPayload(int record, int colorMode, std::span<const uint8_t> rows) {
  std::vector<uint8_t> payload;
  payload.reserve(2 + rows.size());
  payload.push_back(static_cast<uint8_t>(record));
  payload.push_back(static_cast<uint8_t>(colorMode & 7));
  payload.insert(payload.end(), rows.begin(), rows.end());
  return payload;
}

std::vector<uint8_t> ControlRecordPayload(const AnimationControl& c) {
  // Doubling uses the magnification field of the text attributes: 1 becomes 1 * 16 = 0x10, and 0
  // leaves the byte zero.
  std::vector<uint8_t> payload = {kControlRecord, c.enabled ? kShownBit : uint8_t{0},
                                  static_cast<uint8_t>(c.frameCount),
                                  TextAttributes({.magnification = c.doubled ? 1 : 0}), static_cast<uint8_t>(c.speed)};
  AppendWord(payload, c.x);
  AppendWord(payload, c.y);
  payload.push_back(static_cast<uint8_t>(c.width));
  payload.push_back(static_cast<uint8_t>(c.height));
  return payload;
}

}  // namespace osd::overlay
