#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

#include "sim/ChipMemory.h"
#include "sim/DisplayPlanes.h"

namespace osd::sim {

// Everything the chip keeps, open to inspection.

// The chip's own time: milliseconds since it powered up. Whatever moves on
// the screen moves by it (sim/Motion.h).
using ChipTime = std::chrono::milliseconds;

struct DisplayParameters {
  bool overlayEnabled = true;
  bool overlayPriority = true;
  int rowOffsetIn = 8, rowOffsetEx = 8;
  int columnOffsetIn = 8, columnOffsetEx = 8;
};

struct ClockFields {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  bool operator==(const ClockFields&) const = default;
};

// The clock runs from power-up, and from the moment it is set on from what
// it was set to (ClockReading in sim/Motion.h).
struct ChipClock {
  bool set = false;
  ClockFields fields;  // as set (or at power-up)
  ChipTime setAt{0};
};

// A one-bit picture as the tool packs it: rows of ceil(width / 8) bytes,
// leftmost point in bit 0.
struct PackedPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rows;

  static int RowBytes(int width) { return (width + 7) / 8; }
  // Points beyond the rows that came (a short record) are not set.
  bool pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const size_t at = static_cast<size_t>(y) * RowBytes(width) + x / 8;
    return at < rows.size() && ((rows[at] >> (x % 8)) & 1);
  }
};

// The cursor is a layer of its own: the screen shows it over the display
// planes, and it never changes display memory. A command that sends no bitmap
// (width or height 0) moves it and switches it on or off but keeps the last
// bitmap. It has no magnification; its colour mode draws as a picture's does.
struct CursorState {
  bool enabled = false;
  int colorMode = 0;
  int x = 0, y = 0;
  PackedPicture bitmap;  // kept when a later command sends none
};

struct AnimationFrame {
  bool received = false;
  int colorMode = 0;
  std::vector<uint8_t> rows;  // read with the control record's width and height
};

// Frame records 1..7 are kept as they come, whatever their length; the
// control record (0) gives the width and height to read them with, and rows
// that came short read as white. While the control record has it shown, the
// animation plays the frames that have come among the first `frameCount` in
// turn (sim/AnimationPlay.h).
struct AnimationState {
  std::array<AnimationFrame, 7> frames;
  bool controlled = false;  // a control record has arrived
  bool enabled = false;
  int frameCount = 0;
  bool doubled = false;
  int speed = 0;
  int x = 0, y = 0, width = 0, height = 0;

  int shownFrame = 0;       // 0-based
  ChipTime nextStepAt{0};   // when the next frame is due
};

// The banner as its records set it, and where its scroll stands: one
// paragraph at a time moves left through the strip between the boundaries
// (sim/BannerScroll.h).
struct BannerState {
  std::array<std::vector<uint8_t>, 15> paragraphs;  // GBK bytes as received
  bool controlled = false;
  bool enabled = false;
  int paragraphCount = 0;
  int speed = 0, step = 0;
  uint8_t attributes = 0;
  int spacing = 0;
  int left = 0, right = 0, bottomDistance = 0;

  int shownParagraph = 0;  // 0-based
  int headX = 0;           // where its first point stands
  ChipTime nextStepAt{0};  // when the next step is due
};

// An information area as its command set it. Areas 0 (date) and 1 (time)
// carry a format text; the other kinds are kept as their payload.
struct InfoArea {
  static constexpr int kDate = 0, kTime = 1;  // the selectors of the clock's areas

  int selector = 0;
  bool enabled = false;
  uint8_t attributes1 = 0, attributes2 = 0, spacing = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  std::vector<uint8_t> formatText;  // date and time only
  std::vector<uint8_t> payload;     // the whole payload as received
};

// What the screen is made of, as it stands at `now`: small enough to copy
// out from under a lock and draw at leisure.
struct ScreenState {
  DisplayPlanes display;
  DisplayParameters parameters;
  ChipClock clock;
  CursorState cursor;
  AnimationState animation;
  BannerState banner;
  std::map<int, InfoArea> infoAreas;  // by selector
  ChipTime now{0};
};

struct ChipState : ScreenState {
  ChipMemory externalMemory;
  ChipMemory internalMemory;
  uint8_t lastControl = 0;  // payload of the last one-byte system control

  int commandCount = 0;                       // frames taken, probes not counted
  std::vector<uint8_t> lastFrame;             // the latest frame taken
  std::vector<std::vector<uint8_t>> frames;   // every frame taken, in order, when kept
};

}  // namespace osd::sim
