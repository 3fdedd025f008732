#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace osd::text {

// Each of the first count bytes as two upper-case hexadecimal digits followed
// by a blank ("55 AA 0F "); empty when count <= 0.
QString HexBytes(const uint8_t* bytes, int count);

// The value of one hexadecimal digit (0-9, A-F, a-f), or -1.
int HexDigitValue(char16_t c);

// The bytes a text spells as pairs of hexadecimal digits in either case, with
// nothing between or around them: "FF00" and "ff00" are FF 00, an empty text
// is no bytes. nullopt for an odd length or any other character (a blank, a
// comma, a "0x" prefix).
std::optional<std::vector<uint8_t>> ParseHexBytes(const QString& text);

}  // namespace osd::text
