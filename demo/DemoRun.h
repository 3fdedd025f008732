#pragma once
#include <QString>
#include <cstdint>
#include <functional>

#include "command/Bench.h"
#include "overlay/OverlayCommand.h"

namespace osd::demo {

// What a demonstration runs before it draws when asked to: the area command
// clearing the whole screen, as the window's own button runs it (a complete
// action with its own port, record lines and status message).
using ClearScreen = std::function<void()>;

// A demonstration's run of frames: records (all with code) sent in one
// opening of the port under heading, with the wait cursor and the progress
// bar, the window kept painted between frames. The first failure ends the
// run: the port is closed and the blank line recorded, then operation's
// failure message shown. Success shows operation's success message. True
// when the chip acknowledged every frame.
bool RunDemoFrames(command::Bench& bench, const QString& operation, const QString& heading, uint8_t code,
                   const overlay::Records& records);

}  // namespace osd::demo
