#pragma once
#include "link/Bench.h"
#include "memory/MemoryOutcome.h"

namespace osd::memory {

// The controls a font library download reads (the port and rate come with
// the Bench).
struct FontDownloadInputs {
  int memoryCapacity = 0;  // ComboType's item index
  int baudIndex = 0;       // UartBaud's item index; 57600 (index 3) at least
};

// Asks for a font library file, checks it and downloads it whole, header
// included, to external memory (from address 0) or internal memory (from
// 0x014000). The window is disabled during the run, with the percentage in
// the status line and a progress bar; the file and the port are closed and
// the window enabled again on every path. Cancelling the dialog changes
// nothing.
MemoryOutcome DownloadExternalFont(link::Bench& bench, const FontDownloadInputs& inputs);
MemoryOutcome DownloadInternalFont(link::Bench& bench, const FontDownloadInputs& inputs);

// A font library header: byte 0 in 12..48, then "OSD". Only the first four of
// its 16 bytes are checked.
bool IsFontHeader(const uint8_t* bytes, int count);

}  // namespace osd::memory
