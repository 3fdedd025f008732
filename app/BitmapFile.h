#pragma once
#include <QString>

namespace osd::app {

// Writes a one-bit-per-point BMP (bottom row first, palette 0 black, 1 white)
// of width x height whose points all have colourIndex. False, with no file
// written, when colourIndex is not 0 or 1 or a size is negative; false as well
// when the file cannot be created or a write fails.
bool CreateBitmapFile(const QString& path, int width, int height, int colourIndex);

}  // namespace osd::app
