#pragma once
#include <QStringList>
#include <optional>

#include "command/Bench.h"

namespace osd::chip {

namespace search {
// The pause after a port that gave no answer.
constexpr int kPortPauseUs = 1000;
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
// The wait cursor shows and the window is repainted throughout, since a
// search over ports without a chip takes many seconds.
std::optional<FoundDevice> SearchDevice(command::Bench& bench, const QStringList& ports, const QStringList& rates);

}  // namespace osd::chip
