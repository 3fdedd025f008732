#pragma once
#include <QString>
#include <cstdint>
#include <optional>

namespace osd::text {

// The one syntax of every numeric field: leading blanks, then either an
// optional sign and decimal digits, or "$", "x", "X", "0x", "0X" and hex
// digits. Anything else (a trailing blank included) is invalid. Values outside
// 32 bits are invalid; hex of up to eight digits is a two's-complement value.
std::optional<int32_t> IntegerText(const QString& text);

}  // namespace osd::text
