#pragma once
#include <QString>
#include <vector>

#include "link/Port.h"
#include "link/PortIdentity.h"

namespace osd::command {

namespace msg {
QString PortFailed();  // "通信失败：..."
// Why the port could not be opened, with what the user can do about it.
QString WhyPortFailed(const QString& portName, const link::OpenFailure& failure);

// A port a search could not open although it is there.
struct RefusedPort {
  QString portName;
  link::OpenFailure failure;
};
// The ports, one line each, then what to do about them, each remedy once.
QString WhyPortsRefused(const std::vector<RefusedPort>& ports);
}  // namespace msg

// The port list's hint for a port that leads to path (empty: to nothing):
// "/dev/ttyUSB0 · USB Serial (1a86:7523, ch341-uart) · by-id
// usb-1a86_USB_Serial-if00-port0". A link names its device after an arrow
// ("/home/me/COM1 → /dev/ttyUSB0 · ..."); one that leads nowhere says so.
QString PortHint(const QString& path, const link::PortIdentity& identity);

}  // namespace osd::command
