#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "blocks/BlockRecords.h"
#include "link/Bench.h"

// What a text area's download needs: the file, the size code of the external
// memory, the area's address (hex digits, no prefix) and which area it is.
struct TextDownloadRequest {
  QString path;
  int memoryCapacity = 0;
  QString addressText;
  int textArea = 0;
};

// Writes a text area's file into external memory on the port the caller has
// opened, recording its own lines; the file's length on success.
using TextDownload = std::function<std::optional<uint32_t>(Bench&, const TextDownloadRequest&)>;

struct BlockCommandInputs {
  int page = kDateTimePage;  // the active sub-page
  int index = 0;             // its selector's item index
  int memoryCapacity = 0;    // item index of the external memory size
};

// Sends the selected area in one command; a text area first downloads its
// file (and on success keeps the file's length in its record). Every outcome
// is one status message.
void RunBlockCommand(Bench& bench, BlockRecords& records, const BlockCommandInputs& inputs,
                     const TextDownload& download);

// Lets the user choose a text area's file; nullopt when cancelled.
std::optional<QString> ChooseTextFile(Desktop& desktop);
