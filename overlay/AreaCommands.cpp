/*
 * Turns the texts and choices of the clear, line and circle controls into one payload per command
 * and sends it. The three commands take the same path: the Send function has the Check function
 * parse the texts, returns false when that refuses them, and only then has the Payload function
 * parse them again and pack the bytes. The Payload functions dereference the parsed numbers
 * without testing them, so a text that does not parse must never reach them.
 */
#include "overlay/AreaCommands.h"

#include <QCoreApplication>

#include "command/Transaction.h"
#include "link/Protocol.h"
#include "overlay/OverlayCommand.h"

namespace osd::overlay {

namespace {

QString ClearOperation() { return QCoreApplication::translate("CommandNames", "清除显示命令"); }
QString LineOperation() { return QCoreApplication::translate("CommandNames", "直线绘制命令"); }
QString CircleOperation() { return QCoreApplication::translate("CommandNames", "圆形叠加命令"); }

// The length travels as a 16-bit word and the radius as a single byte; larger values would lose
// their high bits.
constexpr int kMaxLength = 0xFFFF;
constexpr int kMaxRadius = 0xFF;

std::optional<std::vector<int>> Corners(const ClearFields& f) {
  return ReadNumbers({f.left, f.top, f.right, f.bottom});
}
std::optional<std::vector<int>> StartAndLength(const LineFields& f) { return ReadNumbers({f.left, f.top, f.length}); }
std::optional<std::vector<int>> CentreAndRadius(const CircleFields& f) {
  return ReadNumbers({f.left, f.top, f.radius});
}

// The mode byte, then each number as a 16-bit word.
std::vector<uint8_t> Words(uint8_t mode, const std::vector<int>& numbers) {
  std::vector<uint8_t> payload{mode};
  for (int n : numbers) AppendWord(payload, n);
  return payload;
}

}  // namespace

std::optional<QString> CheckClear(const ClearFields& fields) {
  const auto c = Corners(fields);
  // The parse result is tested first because the indexing is only valid when there are numbers.
  if (c && InField((*c)[0], (*c)[1]) && InField((*c)[2], (*c)[3])) return std::nullopt;
  return command::msg::Failed(ClearOperation(), BadCoordinates());
}

std::vector<uint8_t> ClearPayload(const ClearFields& fields) {
  // At the start values both clear flags are set and both fill flags are not: 0x01 | 0x02 = 0x03.
  const int flags = (fields.clearFront ? 0x01 : 0) | (fields.clearBack ? 0x02 : 0) | (fields.fillFront ? 0x10 : 0) |
                    (fields.fillBack ? 0x20 : 0);
  return Words(static_cast<uint8_t>(flags), *Corners(fields));
}

bool SendClearDisplay(command::Bench& bench, const ClearFields& fields) {
  if (Refused(bench.status, CheckClear(fields))) return false;
  return RunOverlayCommand(bench, ClearOperation(), link::kClearArea, ClearPayload(fields));
}

std::optional<QString> CheckLine(const LineFields& fields) {
  const auto n = StartAndLength(fields);
  if (n && InField((*n)[0], (*n)[1]) && (*n)[2] >= 1 && (*n)[2] <= kMaxLength) return std::nullopt;
  return command::msg::Failed(LineOperation(),
                              QCoreApplication::translate("CommandReasons", "请输入合法的坐标和长度数值"));
}

std::vector<uint8_t> LinePayload(const LineFields& fields) {
  // Shifts bind tighter than |, so each masked field is moved before it is joined. Width index 1
  // means 2 points, giving 2 << 1 = 0x04; a vertical line adds 0x80, making 0x84.
  const int mode = (fields.colour & 1) | ((fields.widthIndex + 1) & 0x3F) << 1 | (fields.direction & 1) << 7;
  return Words(static_cast<uint8_t>(mode), *StartAndLength(fields));
}

bool SendLine(command::Bench& bench, const LineFields& fields) {
  if (Refused(bench.status, CheckLine(fields))) return false;
  return RunOverlayCommand(bench, LineOperation(), link::kLine, LinePayload(fields));
}

std::optional<QString> CheckCircle(const CircleFields& fields) {
  const auto n = CentreAndRadius(fields);
  if (n && InField((*n)[0], (*n)[1]) && (*n)[2] >= 1 && (*n)[2] <= kMaxRadius) return std::nullopt;
  return command::msg::Failed(CircleOperation(),
                              QCoreApplication::translate("CommandReasons", "请输入合法的坐标或半径"));
}

std::vector<uint8_t> CirclePayload(const CircleFields& fields) {
  // The width index goes out as it is, without the line's + 1. Operation 2 with colour and width
  // index 0 gives 2 << 6 = 0x80.
  const int mode = (fields.colour & 1) | (fields.widthIndex & 3) << 1 | (fields.operation & 3) << 6;
  const std::vector<int> n = *CentreAndRadius(fields);
  // Words would widen the radius to 16 bits, so only the centre goes through it and the radius is
  // appended as one byte.
  std::vector<uint8_t> payload = Words(static_cast<uint8_t>(mode), {n[0], n[1]});
  payload.push_back(static_cast<uint8_t>(n[2]));
  return payload;
}

bool SendCircle(command::Bench& bench, const CircleFields& fields) {
  if (Refused(bench.status, CheckCircle(fields))) return false;
  return RunOverlayCommand(bench, CircleOperation(), link::kCircle, CirclePayload(fields));
}

}  // namespace osd::overlay
