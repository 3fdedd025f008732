/*
 * Keeps the cursor and animation settings that arrive by command in the chip's state and draws
 * nothing into the display planes itself. Each handler checks the payload before it changes
 * anything, so a refused command leaves the earlier settings whole.
 */
#include "sim/AnimationPlay.h"
#include "sim/Commands.h"

namespace osd::sim {

namespace {
constexpr size_t kCursorHeadLength = 13;
constexpr size_t kAnimationControlLength = 11;
}  // namespace

CommandResult RunCursor(ChipState& chip, Payload payload) {
  if (payload.size() < kCursorHeadLength) return CommandResult::Refused();
  const int width = Word(payload, 9), height = Word(payload, 11);
  const size_t bitmapBytes = static_cast<size_t>(PackedPicture::RowBytes(width)) * height;
  if (payload.size() != kCursorHeadLength + bitmapBytes) return CommandResult::Refused();
  CursorState& cursor = chip.cursor;
  cursor.enabled = payload[1] & 0x80;
  cursor.colorMode = payload[2] & 7;
  cursor.x = Word(payload, 5);
  cursor.y = Word(payload, 7);
  // Without bitmap bytes the earlier bitmap stays, so a 13-byte command with height 0 can move,
  // recolour or switch the cursor alone.
  if (bitmapBytes > 0) cursor.bitmap = {width, height, {payload.begin() + kCursorHeadLength, payload.end()}};
  return CommandResult::Drawn();
}

// Records 1..7 carry the frames, whose size the control record (0) gives
// afterwards, so a frame record is taken with whatever length it has.
CommandResult RunAnimation(ChipState& chip, Payload payload) {
  if (payload.size() < 2) return CommandResult::Refused();
  AnimationState& a = chip.animation;
  const int record = payload[0];
  if (record == 0) {
    if (payload.size() != kAnimationControlLength) return CommandResult::Refused();
    a.controlled = true;
    a.enabled = payload[1] & 0x80;
    a.frameCount = payload[2];
    a.doubled = payload[3] & 0x10;
    a.speed = payload[4];
    a.x = Word(payload, 5);
    a.y = Word(payload, 7);
    a.width = payload[9];
    a.height = payload[10];
    // Comes after the assignments so that the start sees the new settings, together with the
    // chip's present time.
    StartAnimation(a, chip.now);
    return CommandResult::Drawn();
  }
  // Record 0 has returned above, so the index below cannot be negative; record 7 goes to
  // frames[6].
  if (record > static_cast<int>(a.frames.size())) return CommandResult::Refused();
  AnimationFrame& frame = a.frames[record - 1];
  frame.received = true;
  frame.colorMode = payload[1] & 7;
  // Replaces the frame's earlier rows; a two-byte payload leaves them empty, though the frame
  // still counts as received.
  frame.rows.assign(payload.begin() + 2, payload.end());
  return CommandResult::Drawn();
}

}  // namespace osd::sim
