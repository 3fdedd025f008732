/*
 * Decodes the payloads of the system control, banner, display parameter, clock and information
 * area commands into the chip state. Nothing is drawn here: a Drawn result only reports that the
 * picture may have changed. Each handler checks the payload's shape before it stores the first
 * field, so a refusal leaves the state as it was. The banner and the clock start from chip.now, so
 * the state has to be brought up to date before the command runs.
 */
#include <algorithm>

#include "sim/BannerScroll.h"
#include "sim/Commands.h"

namespace osd::sim {

namespace {

constexpr size_t kBannerControlLength = 15;
constexpr int kBannerMaxParagraph = 252;
constexpr size_t kDateTimeAreaLength = 33;
constexpr size_t kAreaHeaderLength = 13;  // selector and the common area header
constexpr int kDateTimeAreas = 2;
constexpr size_t kFormatLengthAt = 21, kFormatTextAt = 22, kFormatField = 11;

// Needs at least two bytes, which RunSystemControl ensures; the length byte is read without
// another check.
CommandResult RunBannerRecord(ChipState& chip, Payload payload) {
  BannerState& banner = chip.banner;
  const int record = payload[0];
  if (record == 0) {
    if (payload.size() != kBannerControlLength) return CommandResult::Refused();
    banner.controlled = true;
    banner.enabled = payload[1] & 0x80;
    banner.paragraphCount = payload[2];
    banner.speed = payload[3];
    banner.step = payload[4];
    banner.attributes = payload[5];
    banner.spacing = payload[6];
    banner.left = Word(payload, 7);
    banner.right = Word(payload, 9);
    banner.bottomDistance = payload[11];
    // Comes after the fields, since the scroll starts from the boundary and speed just set. Every
    // control record restarts it.
    StartBannerScroll(banner, chip.now);
    return CommandResult::Drawn();
  }
  const int length = payload[1];
  // The length byte must agree with what came: a length of 3 needs a payload of 5 bytes. Records 1
  // to 15 go to indexes 0 to 14.
  if (record > static_cast<int>(banner.paragraphs.size()) || length < 1 || length > kBannerMaxParagraph ||
      payload.size() != static_cast<size_t>(length) + 2)
    return CommandResult::Refused();
  banner.paragraphs[record - 1].assign(payload.begin() + 2, payload.end());
  return CommandResult::Drawn();
}

}  // namespace

// Code 0x01 is the one-byte system control and, with longer payloads, the
// scrolling banner's records.
CommandResult RunSystemControl(ChipState& chip, Payload payload) {
  if (payload.empty()) return CommandResult::Refused();
  if (payload.size() == 1) {
    chip.lastControl = payload[0];
    // The default result: taken, no working time, screen unchanged.
    return {};
  }
  return RunBannerRecord(chip, payload);
}

CommandResult RunParameters(ChipState& chip, Payload payload) {
  if (payload.size() != 3) return CommandResult::Refused();
  DisplayParameters& p = chip.parameters;
  p.overlayEnabled = payload[0] & 0x80;
  p.overlayPriority = payload[0] & 0x40;
  // Each byte packs two offsets of 0 to 15, the first in the high half: 0x8C gives 8 and 12.
  p.rowOffsetIn = payload[1] >> 4;
  p.rowOffsetEx = payload[1] & 0x0F;
  p.columnOffsetIn = payload[2] >> 4;
  p.columnOffsetEx = payload[2] & 0x0F;
  return CommandResult::Drawn();
}

CommandResult RunDateTime(ChipState& chip, Payload payload) {
  if (payload.size() != 6) return CommandResult::Refused();
  // The year byte counts from 2000, so 25 means 2025. chip.now is kept as the moment from which
  // the clock runs on.
  chip.clock = {true, {2000 + payload[0], payload[1], payload[2], payload[3], payload[4], payload[5]}, chip.now};
  return CommandResult::Drawn();
}

// Date and time areas have a fixed 33-byte payload; the other kinds are the
// tool's own business, so any payload that holds at least the common header
// is kept as it came.
CommandResult RunInfoArea(ChipState& chip, Payload payload) {
  if (payload.size() < kAreaHeaderLength) return CommandResult::Refused();
  const int selector = payload[0];
  const bool dateTime = selector < kDateTimeAreas && payload.size() == kDateTimeAreaLength;
  InfoArea area;
  area.selector = selector;
  area.enabled = payload[1] & 0x80;
  area.attributes1 = payload[2];
  area.attributes2 = payload[3];
  area.spacing = payload[4];
  area.left = Word(payload, 5);
  area.top = Word(payload, 7);
  area.right = Word(payload, 9);
  area.bottom = Word(payload, 11);
  if (dateTime) {
    // The text field ends exactly with the payload, 22 + 11 = 33, so a length byte of 200 is cut
    // to 11 and the copy stays inside.
    const size_t length = std::min<size_t>(payload[kFormatLengthAt], kFormatField);
    area.formatText.assign(payload.begin() + kFormatTextAt, payload.begin() + kFormatTextAt + length);
  }
  area.payload.assign(payload.begin(), payload.end());
  // Replaces the selector's earlier area as a whole, so no old format text survives.
  chip.infoAreas[selector] = std::move(area);
  return CommandResult::Drawn();
}

}  // namespace osd::sim
