#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "command/Bench.h"
#include "overlay/PixelRows.h"

namespace osd::overlay {

// A picture is 1..48 points each way.
constexpr int kMaxPictureSide = 48;

// Where and how the chip draws a picture of width x height points.
struct PicturePlacement {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int colorMode = 0;     // 0..7
  bool doubled = false;  // drawn at twice its size
};

// The picture command's payload (code 0x09): attributes (colour in bits 2-0,
// bit 4 doubled), x and y (high byte first), width, height, then rows.
std::vector<uint8_t> DrawPicturePayload(const PicturePlacement& placement, std::span<const uint8_t> rows);

// The cursor command's payload (code 0x07): 0, on/off (bit 7), colour, 0, 0,
// x, y, then width and height as 16 bits and the rows when a bitmap is sent,
// or four zero bytes when none is (the chip keeps its bitmap).
struct CursorSetting {
  int x = 0;
  int y = 0;
  int colorMode = 0;
  bool enabled = true;
  bool withBitmap = true;
  int width = 0;
  int height = 0;
};
std::vector<uint8_t> SetCursorPayload(const CursorSetting& setting, std::span<const uint8_t> rows);

// The picture-and-cursor controls of the window, as both commands read them;
// the start values are the window's.
struct PictureFields {
  QString left = QStringLiteral("10");  // EditImageLeft
  QString top = QStringLiteral("10");   // EditImageTop
  QString width;              // EditImageWidth: the picture's size
  QString height;             // EditImageHeight
  int colorMode = 0;          // ComboImageColor
  bool doubled = false;       // CheckImageSize, the picture only
  bool cursorEnabled = true;  // CheckCursorEnable, the cursor only
  bool cursorBitmap = true;   // CheckCursorImage, the cursor only
};

// Why the picture command refuses the fields: the position, then the size
// (1..48 each way, rows that fit the frame). Nothing when they may be sent.
std::optional<QString> CheckPicture(const PictureFields& fields);

// Checks the fields and has the chip draw width x height points of picture
// at the position (code 0x09). A picture whose rows would not fit the
// one-byte payload length (more than 248 bytes of rows, so 48 x 48 among
// them) is refused with a message that names that limit. True when the chip
// acknowledged it.
bool SendPicture(command::Bench& bench, const PictureFields& fields, const PointSource& picture);

// Checks the fields and places the cursor at the position, switched on or
// off, with width x height points of picture as its bitmap when
// cursorBitmap is set (code 0x07). The size is checked even when no bitmap
// is sent. True when the chip acknowledged it.
bool SendCursor(command::Bench& bench, const PictureFields& fields, const PointSource& picture);

}  // namespace osd::overlay
