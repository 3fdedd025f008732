/*
 * Opens the port for one action and reports a failure; closing early is fine, since a second Close
 * does nothing.
 */
#include "command/PortGuards.h"

#include "command/PortMessages.h"

namespace osd::command {

OpenedPort::OpenedPort(Bench& bench) : port_(bench.port) {
  open_ = port_.OpenPort(bench.portName, bench.rate);
  if (open_) return;
  // Comes first because ShowStatus discards any earlier explanation.
  bench.status.ShowStatus(msg::PortFailed());
  bench.status.ExplainStatus(msg::WhyPortFailed(bench.portName, port_.LastOpenFailure()));
}

void OpenedPort::Close() {
  if (open_) port_.ClosePort();
  open_ = false;
}

}  // namespace osd::command
