#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "command/Bench.h"

namespace osd::overlay {

// The shapes the chip draws into its display: areas cleared or filled, lines
// and circles. Each is one frame and one acknowledgement. The start values of
// the fields are the window's. Colour 0 is the foreground, 1 the background.

// The area controls of the page "控制叠加".
struct ClearFields {
  QString left = QStringLiteral("0");      // EditClearLeft
  QString top = QStringLiteral("0");       // EditClearTop
  QString right = QStringLiteral("575");   // EditClearRight
  QString bottom = QStringLiteral("511");  // EditClearBottom
  bool clearFront = true;                  // CheckClearFront
  bool clearBack = true;                   // CheckClearBack
  bool fillFront = false;                  // CheckFillFront
  bool fillBack = false;                   // CheckFillBack
};

// "清除显示命令失败：请输入合法的坐标数值" when a corner is not an integer or
// lies outside the field. The corners may come in any order.
std::optional<QString> CheckClear(const ClearFields& fields);
// Flags (bit 0 clear foreground, 1 clear background, 4 fill foreground,
// 5 fill background), then left, top, right, bottom. For checked fields.
std::vector<uint8_t> ClearPayload(const ClearFields& fields);
// Checks the fields and sends ClearDisplay (code 0x0A). True when acknowledged.
bool SendClearDisplay(command::Bench& bench, const ClearFields& fields);

// The line controls of the page "控制叠加".
struct LineFields {
  QString left = QStringLiteral("10");     // EditLineLeft: the left or top end
  QString top = QStringLiteral("10");      // EditLineTop
  QString length = QStringLiteral("100");  // EditLineLength, in points
  int widthIndex = 1;                      // ComboLineWidth: the width in points - 1, 0..62
  int direction = 0;                       // ComboLineMode: 0 horizontal, 1 vertical
  int colour = 0;                          // ComboLineColor
};

// "直线绘制命令失败：请输入合法的坐标和长度数值" when the start is not a point
// of the field or the length is not 1..65535 (its field is 16 bits).
std::optional<QString> CheckLine(const LineFields& fields);
// Mode (bit 0 colour, bits 1-6 width, bit 7 vertical), x, y, length. For
// checked fields.
std::vector<uint8_t> LinePayload(const LineFields& fields);
// Checks the fields and sends DrawLine (code 0x0B). True when acknowledged.
bool SendLine(command::Bench& bench, const LineFields& fields);

// The circle controls of the page "图象&&光标叠加".
struct CircleFields {
  QString left = QStringLiteral("10");    // EditCircleLeft: the centre
  QString top = QStringLiteral("10");     // EditCircleTop
  QString radius = QStringLiteral("10");  // ComboCircleRadius's item
  int operation = 2;                      // ComboCircleMode: 0 delete, 1 clear inside, 2 draw, 3 fill inside
  int widthIndex = 0;                     // ComboCircleWidth: the ring's width in points - 1, 0..3
  int colour = 0;                         // ComboCircleColor
};

// "圆形叠加命令失败：请输入合法的坐标或半径" when the centre is not a point of
// the field or the radius is not 1..255.
std::optional<QString> CheckCircle(const CircleFields& fields);
// Mode (bit 0 colour, bits 1-2 width index, bits 6-7 operation), x, y, radius.
// For checked fields.
std::vector<uint8_t> CirclePayload(const CircleFields& fields);
// Checks the fields and sends DrawCircle (code 0x05). True when acknowledged.
bool SendCircle(command::Bench& bench, const CircleFields& fields);

}  // namespace osd::overlay
