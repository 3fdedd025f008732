#pragma once
#include <cstdio>
#include <memory>

#include "link/FrameBuffer.h"
#include "link/PortMap.h"
#include "link/SerialLink.h"
#include "osdctl/ConsoleDesktop.h"
#include "osdctl/ConsoleSinks.h"
#include "osdctl/StoppablePort.h"

namespace osd::osdctl {

// What osdctl runs an action on: a serial link to the ports the resolver
// names, its port, a frame buffer and the console's sinks and desktop.
class ConsoleBench {
 public:
  // recordTo: where the record's lines are printed; progressTo: where the
  // desktop draws progress. Null for either: nowhere.
  ConsoleBench(link::PortResolver resolver, std::FILE* recordTo, std::FILE* progressTo)
      : link_(std::move(resolver)), sinks_(recordTo), desktop_(port_, progressTo) {}

  // The bench of an action on port at rate; none and 0 before the chip is found.
  command::Bench Make(const QString& port = {}, int rate = 0) {
    return command::Bench{port_, *frames_, sinks_, sinks_, desktop_, port, rate};
  }
  ConsoleSinks& Sinks() { return sinks_; }
  StoppablePort& Port() { return port_; }

 private:
  link::SerialLink link_;
  StoppablePort port_{link_};
  std::unique_ptr<link::FrameBuffer> frames_ = std::make_unique<link::FrameBuffer>();
  ConsoleSinks sinks_;
  ConsoleDesktop desktop_;
};

}  // namespace osd::osdctl
