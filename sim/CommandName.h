#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace osd::sim {

// What a frame asks of the chip, in a few words for people: "string",
// "banner", "memory write".
QString CommandName(const std::vector<uint8_t>& frame);

}  // namespace osd::sim
