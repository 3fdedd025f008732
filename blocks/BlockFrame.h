#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "blocks/BlockRecords.h"

namespace osd::blocks {

// The number that names an area to the chip: 0 date, 1 time, then 2..6 the
// switches, 7..8 the AD channels, 9..10 the text areas.
int BlockAreaNumber(int page, int index);

// The payload of the information-area command for the record at index of the
// sub-page's array; nullopt when they name no record.
std::optional<std::vector<uint8_t>> BlockPayload(const BlockRecords& records, int page, int index);

}  // namespace osd::blocks
