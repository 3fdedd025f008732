#pragma once
#include "blocks/BlockControls.h"
#include "blocks/BlockRecords.h"

namespace osd::blocks {

// Fills every record at start-up the way a user would: for each area it sets
// the sub-page, the selector and the fields that differ between areas, and
// saves; every other control keeps its form value. The areas of each kind are
// filled last-to-first, so afterwards the controls show the date record and
// each hidden sub-page its first area.
void BlockAllInit(BlockRecords& records, BlockPageControls& controls);

}  // namespace osd::blocks
