#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace osd::overlay {

// A point of the display field, x 0..575 and y 0..511.
struct ScreenPoint {
  int x = 0;
  int y = 0;
};

// The point the two fields name; nullopt when either is not an integer or
// lies outside the field.
std::optional<ScreenPoint> ParseScreenPoint(const QString& x, const QString& y);

// Appends value as 16 bits, high byte first: how every coordinate travels.
void AppendWord(std::vector<uint8_t>& bytes, int value);

// Why a command refuses such fields: "请输入合法的坐标数值".
QString BadCoordinates();

}  // namespace osd::overlay
