#pragma once
#include "command/Bench.h"
#include "memory/MemoryOutcome.h"

namespace osd::memory {

// The control a font library download reads; the port and rate come with the
// Bench, and the rate must be 57600 at least.
struct FontDownloadInputs {
  int memoryCapacity = 0;  // ComboType's item index
};

// Asks for a font library file, checks it and downloads it whole, header
// included, to external memory (from address 0) or internal memory (from
// 0x014000). The window is disabled during the run, with the percentage in
// the status line and a progress bar, and can be cancelled ("字库下载已取消");
// the file and the port are closed and the window enabled again on every
// path. Cancelling the dialog changes nothing.
MemoryOutcome DownloadExternalFont(command::Bench& bench, const FontDownloadInputs& inputs);
MemoryOutcome DownloadInternalFont(command::Bench& bench, const FontDownloadInputs& inputs);

// A font library header: byte 0 in 12..48, then "OSD". Only the first four of
// its 16 bytes are checked.
bool IsFontHeader(const uint8_t* bytes, int count);

}  // namespace osd::memory
