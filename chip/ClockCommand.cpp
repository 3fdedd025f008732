/*
 * Sends the computer's date and time to the chip as six bytes inside one Transaction, which opens
 * the port, reports a failed exchange itself and closes the port on every return.
 */
#include "chip/ClockCommand.h"

#include <QCoreApplication>

#include "command/Transaction.h"
#include "link/Protocol.h"

namespace osd::chip {

namespace {
// Only the low byte survives the cast in ClockPayload: 2024 + 48 = 2072, and 2072 - 8 * 256 = 24.
constexpr int kYearBias = 48;
}  // namespace

QDateTime ComputerLocalTime() { return QDateTime::currentDateTime(); }

std::array<uint8_t, 6> ClockPayload(const QDateTime& localTime) {
  const QDate date = localTime.date();
  const QTime time = localTime.time();
  return {static_cast<uint8_t>(date.year() + kYearBias), static_cast<uint8_t>(date.month()),
          static_cast<uint8_t>(date.day()),              static_cast<uint8_t>(time.hour()),
          static_cast<uint8_t>(time.minute()),           static_cast<uint8_t>(time.second())};
}

bool SendClock(command::Bench& bench, const LocalClock& clock) {
  command::CommandStyle style;
  style.operation = QCoreApplication::translate("CommandNames", "日期时间设置命令");
  command::Transaction transaction(bench, style);
  if (!transaction.IsOpen()) return false;
  const auto payload = ClockPayload(clock());
  // Exchange has already put the reason in the status line, so false is all the caller needs.
  if (!transaction.Exchange(link::kDateTime, payload)) return false;
  transaction.Succeed();
  return true;
}

}  // namespace osd::chip
