#pragma once
#include <QString>

#include "command/Desktop.h"
#include "command/Sinks.h"
#include "link/FrameBuffer.h"
#include "link/Port.h"

namespace osd::command {

// What every command works with: the link, the one frame buffer, the status
// line and the communication record, the window's dialogs, and the port and
// rate chosen when the action started.
struct Bench {
  link::Port& port;
  link::FrameBuffer& frames;
  StatusSink& status;
  LogSink& log;
  Desktop& desktop;
  QString portName;
  int rate = 9600;
};

}  // namespace osd::command
