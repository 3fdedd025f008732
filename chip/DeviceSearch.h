#pragma once
#include <QStringList>
#include <optional>

#include "command/Bench.h"

namespace osd::chip {

namespace search {
// The pause after a port that gave no answer.
constexpr int kPortPauseUs = 1000;

// What the search tries, in order, and what it can find; the window's lists
// UartPort, UartBaud and ComboType hold these items.
QStringList PortNames();         // "COM1" .. "COM16"
QStringList Rates();             // "9600" .. "460800"
QStringList MemoryCapacities();  // "无外部存储器" .. "外部16M字节", by capacity code
}  // namespace search

// Where the chip answered: the items to select in UartPort, UartBaud and
// ComboType.
struct FoundDevice {
  int portIndex = 0;
  int rateIndex = 0;
  int capacityCode = 0;
};

// Probes every port of ports at every rate of rates (both in list order) with
// one byte and stops at the first answer. Shows the outcome; records nothing.
// When nothing answered, the ports that are there but would not open (busy,
// not allowed) are the outcome's explanation. The wait cursor shows and the
// window is repainted throughout, since a search over ports without a chip
// takes many seconds.
std::optional<FoundDevice> SearchDevice(command::Bench& bench, const QStringList& ports, const QStringList& rates);

// The search on one port the user named (portIndex 0): a port that cannot
// be opened is reported as every action reports it, with its reason.
std::optional<FoundDevice> ProbePort(command::Bench& bench, const QString& port, const QStringList& rates);

}  // namespace osd::chip
