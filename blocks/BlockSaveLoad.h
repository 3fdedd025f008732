#pragma once
#include "blocks/BlockControls.h"
#include "blocks/BlockRecords.h"

namespace osd::blocks {

// Upper controls -> header, correcting invalid coordinates in the controls.
void BlockHeadSave(BlockHeader& header, BlockHeadControls& controls);
// Header -> upper controls.
void BlockHeadLoad(const BlockHeader& header, BlockHeadControls& controls);

// Controls -> the record chosen by the active sub-page and its selector,
// correcting invalid values in the controls. Nothing happens for a sub-page or
// selector that names no record.
void BlockAllSave(BlockRecords& records, BlockPageControls& controls);
// The record chosen by the active sub-page and its selector -> controls.
void BlockAllLoad(const BlockRecords& records, BlockPageControls& controls);

}  // namespace osd::blocks
