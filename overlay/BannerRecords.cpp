/*
 * Lays out the payloads of the banner's paragraph records and of the control record that scrolls
 * them. Speed, step and spacing are masked to their fields rather than refused, so a speed of 9
 * goes out as 1.
 */
#include "overlay/BannerRecords.h"

#include "overlay/OverlayCommand.h"

namespace osd::overlay {

namespace {
constexpr uint8_t kControlRecord = 0;
constexpr uint8_t kShownBit = 0x80;
constexpr uint8_t kAutoWrapBit = 0x80;
constexpr int kReservedBytes = 3;
}  // namespace

std::vector<uint8_t> ParagraphRecordPayload(int record, const QByteArray& text) {
  std::vector<uint8_t> payload;
  payload.reserve(2 + text.size());
  payload.push_back(static_cast<uint8_t>(record));
  // One byte holds the length, which suffices for the 252 bytes a paragraph may have; a text over
  // 255 would announce a wrong length.
  payload.push_back(static_cast<uint8_t>(text.size()));
  payload.insert(payload.end(), text.begin(), text.end());
  return payload;
}

std::vector<uint8_t> BannerControlPayload(const BannerControl& c) {
  // Auto wrap is stripped whatever the caller set: attributes 0x94 go out as 0x14.
  std::vector<uint8_t> payload = {kControlRecord,
                                  c.enabled ? kShownBit : uint8_t{0},
                                  static_cast<uint8_t>(c.paragraphCount),
                                  static_cast<uint8_t>(c.speed & 7),
                                  static_cast<uint8_t>(c.step & 7),
                                  static_cast<uint8_t>(c.attributes & ~kAutoWrapBit),
                                  static_cast<uint8_t>(c.spacing & 15)};
  AppendWord(payload, c.left);
  AppendWord(payload, c.right);
  payload.push_back(static_cast<uint8_t>(c.bottomDistance));
  payload.insert(payload.end(), kReservedBytes, 0);
  return payload;
}

}  // namespace osd::overlay
