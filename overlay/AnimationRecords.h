#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace osd::overlay {

// The chip keeps up to seven frames, records 1..7; record 0 controls them.
constexpr int kAnimationFrames = 7;
// The packed rows of one frame may take at most this many bytes (48 x 42).
constexpr int kMaxFrameRowBytes = 252;

// A frame record's payload (code 0x06): its number 1..7, its colour mode,
// then its rows.
std::vector<uint8_t> FrameRecordPayload(int record, int colorMode, std::span<const uint8_t> rows);

// What the control record sets: whether the animation shows, how many frames
// it plays at which speed, where, at what size and whether doubled.
struct AnimationControl {
  bool enabled = true;
  int frameCount = kAnimationFrames;  // 1..7
  bool doubled = false;
  int speed = 0;  // 0 fastest .. 7 slowest
  int x = 0;
  int y = 0;
  int width = 0;  // of every frame
  int height = 0;
};

// The control record's payload: 0, shown (bit 7), frame count, doubled
// (bit 4), speed, x and y (high byte first), width, height.
std::vector<uint8_t> ControlRecordPayload(const AnimationControl& control);

}  // namespace osd::overlay
