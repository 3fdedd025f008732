/*
 * Reads a typed point of the display field and packs numbers as 16-bit words.
 */
#include "overlay/ScreenPoint.h"

#include "link/Protocol.h"
#include "text/IntegerText.h"

namespace osd::overlay {

namespace {

std::optional<int> Coordinate(const QString& text, int limit) {
  const std::optional<int32_t> value = text::IntegerText(text);
  // The limit itself is outside: with a limit of 576, 575 passes and 576 does not.
  if (!value || *value < 0 || *value >= limit) return std::nullopt;
  return *value;
}

}  // namespace

std::optional<ScreenPoint> ParseScreenPoint(const QString& x, const QString& y) {
  const auto px = Coordinate(x, link::kFieldWidth);
  if (!px) return std::nullopt;
  const auto py = Coordinate(y, link::kFieldHeight);
  if (!py) return std::nullopt;
  return ScreenPoint{*px, *py};
}

void AppendWord(std::vector<uint8_t>& bytes, int value) {
  // The shift leaves the high byte and the cast drops the rest: 566 is 0x0236, sent as 0x02, 0x36.
  bytes.push_back(static_cast<uint8_t>(value >> 8));
  bytes.push_back(static_cast<uint8_t>(value));
}

QString BadCoordinates() { return QStringLiteral("请输入合法的坐标数值"); }

}  // namespace osd::overlay
