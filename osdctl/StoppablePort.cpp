#include "osdctl/StoppablePort.h"

namespace osd::osdctl {

void StoppablePort::Stop() {
  stopped_ = true;
  inner_.ClosePort();
}

bool StoppablePort::OpenPort(const QString& name, int rate) {
  used_ = true;
  return !stopped_ && inner_.OpenPort(name, rate);
}

}  // namespace osd::osdctl
