#pragma once
#include <QString>
#include <cstdint>

#include "command/Bench.h"

namespace osd::memory {

// What the file download of a text information area reads.
struct FileDownloadInputs {
  QString path;            // EditTextFile
  int memoryCapacity = 0;  // ComboType's item index
  QString addressText;     // EditTextAddress: hex digits without prefix, e.g. "001FE000"
  int textArea = 0;        // ComboTextSelect's item index (0 text area 1, 1 text area 2)
};

struct FileDownloadResult {
  bool done = false;         // erased, written whole and acknowledged
  bool cancelled = false;    // stopped by the user between two blocks
  int textArea = 0;          // the area whose record gets fileLength
  uint32_t fileLength = 0;   // store in that record only when done
  bool bringToFront = false;
};

// Writes a text area's file (1 to 4096 bytes, read whole first) into external
// memory at the area's address, on a port the caller has already opened and
// will close, with the window locked and Cancel offered while it writes.
// Records its own lines in the communication record and never writes the
// status line: the caller reports the outcome.
FileDownloadResult FileDownload(command::Bench& bench, const FileDownloadInputs& inputs);

}  // namespace osd::memory
