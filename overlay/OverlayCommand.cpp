/*
 * Holds the steps the overlay commands share: reading numbers, checking a point, packing words,
 * showing a refusal and running the exchange. A command shows its refusal through Refused before
 * it opens a transaction. RunOverlayCommand then sends one frame, while RunRecords keeps one
 * transaction open over several.
 */
#include "overlay/OverlayCommand.h"

#include <QCoreApplication>

#include "command/Transaction.h"
#include "link/Protocol.h"
#include "text/IntegerText.h"

namespace osd::overlay {

std::optional<std::vector<int>> ReadNumbers(std::initializer_list<QString> texts) {
  std::vector<int> numbers;
  for (const QString& text : texts) {
    const std::optional<int32_t> number = text::IntegerText(text);
    // Stopping here means a returned list has one number per text, so callers may index it by
    // position.
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

bool InField(int x, int y) { return x >= 0 && x < link::kFieldWidth && y >= 0 && y < link::kFieldHeight; }

std::optional<ScreenPoint> ParseScreenPoint(const QString& x, const QString& y) {
  const auto numbers = ReadNumbers({x, y});
  if (!numbers || !InField((*numbers)[0], (*numbers)[1])) return std::nullopt;
  return ScreenPoint{(*numbers)[0], (*numbers)[1]};
}

QString BadCoordinates() { return QCoreApplication::translate("CommandReasons", "请输入合法的坐标数值"); }

void AppendWord(std::vector<uint8_t>& payload, int value) {
  // 300 is 0x012C and goes out as 0x01, 0x2C.
  payload.push_back(static_cast<uint8_t>(value >> 8));
  payload.push_back(static_cast<uint8_t>(value));
}

bool Refused(command::StatusSink& status, const std::optional<QString>& refusal) {
  if (refusal) status.ShowStatus(*refusal);
  return refusal.has_value();
}

bool RunOverlayCommand(command::Bench& bench, const QString& operation, uint8_t code,
                       std::span<const uint8_t> payload) {
  command::CommandStyle style;
  style.operation = operation;
  return command::RunCommand(bench, style, code, payload);
}

bool RunRecords(command::Bench& bench, const QString& operation, uint8_t code, const Records& records) {
  // A run of records takes a second or more at the slower rates.
  command::BusyCursor busy(bench.desktop);
  command::CommandStyle style;
  style.operation = operation;
  command::Transaction transaction(bench, style);
  if (!transaction.IsOpen()) return false;
  // Records sent before a failure stay sent, and Succeed is not reached. An empty list goes
  // straight to Succeed.
  for (const std::vector<uint8_t>& record : records)
    if (!transaction.Exchange(code, record)) return false;
  transaction.Succeed();
  return true;
}

}  // namespace osd::overlay
