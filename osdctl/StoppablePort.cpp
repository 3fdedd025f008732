/*
 * Passes calls to the inner port until Stop, and counts the bytes written.
 */
#include "osdctl/StoppablePort.h"

namespace osd::osdctl {

void StoppablePort::Stop() {
  stopped_ = true;
  inner_.ClosePort();
}

bool StoppablePort::OpenPort(const QString& name, int rate) {
  // Set before the open is tried, so a failed open counts as use too.
  used_ = true;
  return !stopped_ && inner_.OpenPort(name, rate);
}

int StoppablePort::PortWrite(const uint8_t* buffer, int n) {
  if (stopped_) return 0;
  const int written = inner_.PortWrite(buffer, n);
  if (written > 0) sent_.fetch_add(written, std::memory_order_relaxed);
  return written;
}

}  // namespace osd::osdctl
