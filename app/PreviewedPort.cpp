/*
 * Forwards port calls and tells the preview when the line closes or reopens and which bytes were
 * written.
 */
#include "app/PreviewedPort.h"

#include "app/ChipPreview.h"

namespace osd::app {

bool PreviewedPort::OpenPort(const QString& name, int rate) {
  preview_.LineClosed();
  return port_.OpenPort(name, rate);
}

void PreviewedPort::ClosePort() {
  port_.ClosePort();
  preview_.LineClosed();
}

int PreviewedPort::PortWrite(const uint8_t* buffer, int n) {
  const int written = port_.PortWrite(buffer, n);
  // Passes written rather than n, so a partial write previews only what the port took.
  preview_.Take(buffer, written);
  return written;
}

}  // namespace osd::app
