/*
 * Decodes the drawing commands' payloads and passes the values to the drawing functions, which
 * change the chip's display planes. Each handler checks the payload's length before it reads a
 * field, so a refused command leaves the display as it was. For lines, circles and memory writes
 * the mode byte's lowest bit picks the plane, and its other bits hold what is particular to the
 * command.
 */
#include "sim/Commands.h"
#include "sim/Drawing.h"
#include "sim/TextDrawing.h"

namespace osd::sim {

namespace {

constexpr size_t kStringHeadLength = 10;
constexpr size_t kPictureHeadLength = 7;
constexpr size_t kDisplayMemoryHeadLength = 5;

Plane PlaneOf(uint8_t mode) { return (mode & 1) ? Plane::Background : Plane::Foreground; }

}  // namespace

CommandResult RunClearArea(ChipState& chip, Payload payload) {
  if (payload.size() != 9) return CommandResult::Refused();
  const uint8_t flags = payload[0];
  const int left = Word(payload, 1), top = Word(payload, 3), right = Word(payload, 5), bottom = Word(payload, 7);
  DisplayPlanes& d = chip.display;
  // The clears come before the fills, so when both are asked for on one plane the fill wins: flags
  // 0x11 leave the foreground rectangle set.
  if (flags & 0x01) d.FillRect(Plane::Foreground, left, top, right, bottom, false);
  if (flags & 0x02) d.FillRect(Plane::Background, left, top, right, bottom, false);
  if (flags & 0x10) d.FillRect(Plane::Foreground, left, top, right, bottom, true);
  if (flags & 0x20) d.FillRect(Plane::Background, left, top, right, bottom, true);
  return CommandResult::Drawn();
}

CommandResult RunLine(ChipState& chip, Payload payload) {
  if (payload.size() != 7) return CommandResult::Refused();
  const uint8_t mode = payload[0];
  DrawLine(chip.display, PlaneOf(mode), Word(payload, 1), Word(payload, 3), Word(payload, 5), (mode >> 1) & 0x3F,
           mode & 0x80);
  return CommandResult::Drawn();
}

CommandResult RunCircle(ChipState& chip, Payload payload) {
  if (payload.size() != 6) return CommandResult::Refused();
  const uint8_t mode = payload[0];
  // Two bits give a ring width of 1 to 4, and the top two bits cover exactly the four circle
  // operations. Mode 0x85 draws a ring 3 points wide in the background.
  DrawCircle(chip.display, PlaneOf(mode), Word(payload, 1), Word(payload, 3), payload[5], ((mode >> 1) & 3) + 1,
             static_cast<CircleOperation>(mode >> 6));
  return CommandResult::Drawn();
}

CommandResult RunDisplayMemory(ChipState& chip, Payload payload) {
  if (payload.size() <= kDisplayMemoryHeadLength) return CommandResult::Refused();
  const uint8_t mode = payload[0];
  const int continuous = payload[1], gap = payload[2];
  // A run of no bytes cannot place the data.
  if (continuous < 1) return CommandResult::Refused();
  // The top two bits match the four Combine values, so the cast cannot give another one. Data past
  // the plane's end is dropped without refusing the command.
  WriteDisplayMemory(chip.display, PlaneOf(mode), static_cast<Combine>(mode >> 6), continuous, gap, Word(payload, 3),
                     payload.subspan(kDisplayMemoryHeadLength));
  return CommandResult::Drawn();
}

CommandResult RunPicture(ChipState& chip, Payload payload) {
  if (payload.size() < kPictureHeadLength) return CommandResult::Refused();
  const int width = payload[5], height = payload[6];
  const size_t rowBytes = static_cast<size_t>(PackedPicture::RowBytes(width)) * height;
  // The length must match exactly, so the picture holds neither missing nor surplus row bytes.
  if (width < 1 || height < 1 || payload.size() != kPictureHeadLength + rowBytes) return CommandResult::Refused();
  const PackedPicture picture{width, height, {payload.begin() + kPictureHeadLength, payload.end()}};
  const uint8_t mode = payload[0];
  // Scaling happens before drawing, so the shape doubles while its edge stays one point wide.
  DrawMask(chip.display, Mask::FromPicture(picture).Scaled((mode & 0x10) ? 2 : 1), Word(payload, 1),
           Word(payload, 3), mode & 7);
  return CommandResult::Drawn();
}

CommandResult RunString(ChipState& chip, Payload payload) {
  // The head is two style bytes and four box words; at least one byte of text must follow.
  if (payload.size() <= kStringHeadLength) return CommandResult::Refused();
  const TextStyle style{payload[0], payload[1]};
  const TextBox box{Word(payload, 2), Word(payload, 4), Word(payload, 6), Word(payload, 8)};
  DrawText(chip.display, payload.subspan(kStringHeadLength), style, box);
  return CommandResult::Drawn();
}

}  // namespace osd::sim
