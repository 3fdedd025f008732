/*
 * Sends a text with its attributes and the box it is drawn in. SendString lets CheckString refuse
 * the fields first, because StringPayload dereferences the corners without testing them. Both read
 * the corners through the same helper, so they agree on the order left, top, right, bottom.
 */
#include "overlay/StringOverlay.h"

#include <QCoreApplication>

#include "command/Transaction.h"
#include "link/Protocol.h"
#include "overlay/OverlayCommand.h"
#include "text/TextBytes.h"

namespace osd::overlay {

namespace {

QString Operation() { return QCoreApplication::translate("CommandNames", "字符叠加命令"); }

std::optional<std::vector<int>> Corners(const StringFields& f) {
  return ReadNumbers({f.left, f.top, f.right, f.bottom});
}

}  // namespace

std::optional<QString> CheckString(const StringFields& fields) {
  if (fields.text.isEmpty())
    return command::msg::Failed(Operation(), QCoreApplication::translate("CommandReasons", "待叠加字符串不能为空"));
  // The limit counts encoded bytes, not characters, as the bytes are what the payload carries.
  const qsizetype bytes = text::GbkLength(fields.text);
  if (bytes < 1 || bytes > kMaxStringBytes)
    return command::msg::Failed(Operation(),
                                QCoreApplication::translate("CommandReasons", "待叠加字符串须是244字节以内的GBK文字"));
  const auto corners = Corners(fields);
  const QString badCorners = command::msg::Failed(Operation(), BadCoordinates());
  if (!corners) return badCorners;
  const std::vector<int>& c = *corners;  // left, top, right, bottom
  // Both corners must lie in the field, and the strict order refuses an empty box: left 10 with
  // right 10 fails.
  if (!InField(c[0], c[1]) || !InField(c[2], c[3]) || c[0] >= c[2] || c[1] >= c[3]) return badCorners;
  return std::nullopt;
}

std::vector<uint8_t> StringPayload(const StringFields& fields) {
  std::vector<uint8_t> payload{TextAttributes(fields.attributes), CharSpacing(fields.rowSpacing, fields.columnSpacing)};
  const std::vector<int> corners = *Corners(fields);
  for (int corner : corners) AppendWord(payload, corner);
  // Text without a GBK form would add no bytes here; CheckString is what keeps it from being sent.
  const QByteArray text = text::GbkBytes(fields.text).value_or(QByteArray());
  payload.insert(payload.end(), text.begin(), text.end());
  return payload;
}

bool SendString(command::Bench& bench, const StringFields& fields) {
  if (Refused(bench.status, CheckString(fields))) return false;
  return RunOverlayCommand(bench, Operation(), link::kString, StringPayload(fields));
}

}  // namespace osd::overlay
