#pragma once
#include <QImage>
#include <QString>

#include "sim/ChipState.h"

namespace osd::sim {

// What the screen shows at the state's time: the display planes with the
// cursor, the animation's frame and the banner where their play stands and
// the information areas (the date and time as the clock reads then) drawn
// over them in a plain form. Video is grey, foreground white, background
// black; with the overlay switched off only video shows.
QImage ComposeScreen(const ScreenState& screen);

// Replaces path with the picture as PNG in one step, so a viewer never reads
// half a file. False when it cannot be written.
bool SaveScreenPicture(const QImage& picture, const QString& path);

}  // namespace osd::sim
