#pragma once
#include <QString>
#include <cstdint>

namespace osd::text {

// Each of the first count bytes as two upper-case hexadecimal digits followed
// by a blank ("55 AA 0F "); empty when count <= 0.
QString HexBytes(const uint8_t* bytes, int count);

}  // namespace osd::text
