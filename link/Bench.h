#pragma once
#include <QString>

#include "link/Desktop.h"
#include "link/FrameBuffer.h"
#include "link/Port.h"
#include "link/Sinks.h"

namespace osd::link {

// What every command works with: the link, the one frame buffer, the status
// line and the communication record, the window's dialogs, and the port and
// rate chosen in the window when the action started.
struct Bench {
  Port& port;
  FrameBuffer& frames;
  StatusSink& status;
  LogSink& log;
  Desktop& desktop;
  QString portName;
  int rate = 9600;
};

}  // namespace osd::link
