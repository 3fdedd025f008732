#pragma once
#include <QDateTime>
#include <array>
#include <cstdint>
#include <functional>

#include "command/Bench.h"

namespace osd::chip {

// Where the date and time command reads the time; tests fix it.
using LocalClock = std::function<QDateTime()>;
QDateTime ComputerLocalTime();

// Year (low 8 bits of year + 48, which is year - 2000 for 2000..2255), month,
// day, hour, minute, second, each a plain binary byte; fractions dropped.
std::array<uint8_t, 6> ClockPayload(const QDateTime& localTime);

// Sets the chip's clock (code 0x03) from clock, read once after the port has
// opened. True when the chip acknowledged it.
bool SendClock(command::Bench& bench, const LocalClock& clock = ComputerLocalTime);

}  // namespace osd::chip
