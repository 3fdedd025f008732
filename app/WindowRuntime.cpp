/*
 * Gathers what an action needs from the window's link, sinks and desktop, and from the port and
 * rate chosen in the system-control group as the action starts.
 */
#include "app/WindowRuntime.h"

#include "app/SystemControlGroup.h"

namespace osd::app {

WindowRuntime::WindowRuntime(link::Port& port, link::PortMap& portMap, command::StatusSink& status,
                             command::LogSink& log, command::Desktop& desktop, QString appDirectory)
    : port_(port),
      portMap_(portMap),
      status_(status),
      log_(log),
      desktop_(desktop),
      appDirectory_(std::move(appDirectory)) {}

WindowRuntime::~WindowRuntime() = default;

command::Bench WindowRuntime::MakeBench() {
  portMap_.StartAction();
  // A megabyte the first picture does not need.
  if (!frames_) frames_ = std::make_unique<link::FrameBuffer>();
  return command::Bench{port_, *frames_, status_, log_, desktop_, choices_->PortName(), choices_->Rate()};
}

// Asked of the group on each call, not kept here; choices_ starts null, so ReadChoicesFrom must
// have run.
int WindowRuntime::MemoryCapacity() const { return choices_->MemoryCapacity(); }

}  // namespace osd::app
