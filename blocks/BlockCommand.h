#pragma once
#include <QString>
#include <cstdint>
#include <optional>

#include "blocks/BlockRecords.h"
#include "command/Bench.h"

namespace osd::blocks {

struct BlockCommandInputs {
  int page = kDateTimePage;  // the active sub-page
  int index = 0;             // its selector's item index
  int memoryCapacity = 0;    // item index of the external memory size
};

// Sends the selected area in one command; a text area first downloads its
// file into external memory (and on success keeps the file's length in its
// record). Every outcome is one status message, which also brings the window
// forward after a download.
void RunBlockCommand(command::Bench& bench, BlockRecords& records, const BlockCommandInputs& inputs);

// Lets the user choose a text area's file; nullopt when cancelled.
std::optional<QString> ChooseTextFile(command::Desktop& desktop);

}  // namespace osd::blocks
