#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "command/Bench.h"
#include "overlay/DisplayAttributes.h"

namespace osd::overlay {

// The longest text the string command takes: with its ten bytes of
// attributes and rectangle it fills the one-byte payload length.
constexpr int kMaxStringBytes = 244;

// The controls of the page "字符串叠加"; the start values are the window's.
struct StringFields {
  QString text;                            // EditString
  QString left = QStringLiteral("10");     // EditStringLeft
  QString top = QStringLiteral("10");      // EditStringTop
  QString right = QStringLiteral("566");   // EditStringRight
  QString bottom = QStringLiteral("502");  // EditStringBottom
  // CheckStringEnter, CheckStringAlign, ComboStringSize, ComboStringFont,
  // ComboStringColor
  TextAttributeChoice attributes{true, true, 1, 0, 0};
  int rowSpacing = 2;     // ScrollStringRow
  int columnSpacing = 2;  // ScrollStringColumn
};

// The message refusing the fields, in the order checked: an empty text; a
// text that is not 1..244 GBK bytes (the edit never holds one); a corner that
// is not an integer or lies outside the field, or a box whose left is not
// left of its right or whose top is not above its bottom. Nothing when the
// fields may be sent.
std::optional<QString> CheckString(const StringFields& fields);

// TextAttributes, CharSpacing, left, top, right, bottom (16 bits, high byte
// first), then the text's GBK bytes. For fields that pass CheckString.
std::vector<uint8_t> StringPayload(const StringFields& fields);

// Checks the fields and sends the string command (code 0x08), reporting the
// outcome. True when the chip acknowledged it.
bool SendString(command::Bench& bench, const StringFields& fields);

}  // namespace osd::overlay
