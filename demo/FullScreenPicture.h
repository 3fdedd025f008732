#pragma once
#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "command/Bench.h"
#include "demo/DemoRun.h"

namespace osd::demo {

// The full-screen picture demonstration: a BMP 410 points wide and 240 or 280
// high, written straight into display memory four rows a frame.

constexpr int kScreenPictureWidth = 410;

enum class ScreenFile { Accepted, CannotOpen, BadFormat };

struct ScreenFileRead {
  ScreenFile result = ScreenFile::CannotOpen;
  QImage picture;  // when accepted
};

// Reads a picture file: it must be a regular file of at least 100 bytes
// starting with "BM", 410 wide and 240 or 280 high in its head (any colour
// depth), and decode whole as that picture (overlay::DecodeWholeBitmap: no
// shorter than its head says, rows not run-length encoded).
ScreenFileRead ReadScreenPicture(const QString& path);

// Reads the picture file chosen. Nothing after showing why the file cannot
// be used.
std::optional<QImage> LoadScreenPicture(command::Bench& bench, const QString& path);

// The controls of the demonstration; the start values are the window's.
struct ScreenPictureFields {
  int colour = 0;          // ComboUserImageColor: 0 foreground, 1 background
  bool clearFirst = true;  // CheckUserImageClear
};

// The display-memory writes of the picture: one for each group of four of
// its own rows, the 52 bytes of each row landing at the start of a display
// row (72 bytes) in the colour's plane; a black point is a set bit.
overlay::Records ScreenPictureFrames(const QImage& picture, int colour);

// Clears the screen first when asked to (whatever that outcome), then sends
// the picture's groups in one opening of the port. True when the chip
// acknowledged every group.
bool SendScreenPicture(command::Bench& bench, const QImage& picture, const ScreenPictureFields& fields,
                       const ClearScreen& clearScreen);

}  // namespace osd::demo
