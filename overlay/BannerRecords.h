#pragma once
#include <QByteArray>
#include <cstdint>
#include <vector>

namespace osd::overlay {

// The chip keeps up to fifteen banner paragraphs, records 1..15; record 0
// controls the scrolling. Both travel with the system control's code, 0x01,
// with payloads of two bytes and more.
constexpr int kBannerParagraphs = 15;

// A paragraph record's payload: its number 1..15, its length, its GBK bytes.
std::vector<uint8_t> ParagraphRecordPayload(int record, const QByteArray& text);

// What the control record sets.
struct BannerControl {
  bool enabled = true;
  int paragraphCount = kBannerParagraphs;  // 1..15
  int speed = 1;                           // 0 fastest .. 7 slowest
  int step = 3;                            // the step in points - 1, 0..7
  uint8_t attributes = 0;                  // the text attributes, never auto wrap
  int spacing = 0;                         // between characters, in points, 0..15
  int left = 0;                            // the strip's boundaries
  int right = 0;
  int bottomDistance = 0;  // from the bottom of the picture, 0..50
};

// The control record's payload: 0, shown (bit 7), paragraph count, speed,
// step, attributes, spacing, left and right (high byte first), distance from
// the bottom, then three zero bytes.
std::vector<uint8_t> BannerControlPayload(const BannerControl& control);

}  // namespace osd::overlay
