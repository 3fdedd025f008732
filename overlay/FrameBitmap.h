#pragma once
#include <QSize>
#include <QString>
#include <optional>

#include "command/Desktop.h"

namespace osd::overlay {

// Animation frames are at most 48 x 48 points.
constexpr int kMaxFrameSide = 48;

enum class FrameCheck { Accepted, CannotOpen, TooShort, NotMonochrome, TooLarge };

struct FrameBitmapCheck {
  FrameCheck result = FrameCheck::CannotOpen;
  int width = 0;   // when accepted
  int height = 0;  // when accepted: rows stored top down count as many
};

// Looks at the 54-byte head of a frame file only: it must open (a regular
// file), be at least 54 bytes, start with "BM", have 1 in byte 28 (bits per
// point) and be at most 48 points wide and high (little-endian width at 18,
// height at 22, whose sign only says the rows are stored top down). No lower
// bound: a width or height of 0 or a negative width is accepted here.
FrameBitmapCheck CheckFrameBitmap(const QString& path);

// The file a row of the frame list names: its stored name ("\\动画\\1.bmp")
// split at its backslashes, the non-empty parts joined under appDirectory.
QString FrameFilePath(const QString& appDirectory, const QString& storedName);

// What selecting a frame row shows: the file's size, or nothing after a
// message box has said what is wrong with the file.
std::optional<QSize> CheckSelectedFrame(command::Desktop& desktop, const QString& path);

}  // namespace osd::overlay
