#pragma once
#include <QStringList>
#include <optional>

#include "link/Bench.h"

namespace osd::link {

namespace search {
constexpr uint8_t kProbe = 0x5A;
// An answer is 1010 in its upper four bits and the memory size code in its
// lowest three; bit 3 means nothing.
constexpr uint8_t kAnswerMask = 0xF0;
constexpr uint8_t kAnswerPattern = 0xA0;
constexpr uint8_t kCapacityMask = 0x07;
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
std::optional<FoundDevice> SearchDevice(Bench& bench, const QStringList& ports, const QStringList& rates);

}  // namespace osd::link
