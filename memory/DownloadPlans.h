#pragma once
#include <cstdint>

#include "memory/MemoryDownload.h"

namespace osd::memory {

// The four ways the tool fills the chip's memories. Each leaves the content
// and progress hook for the caller to set.

// A font library into external memory: one whole-memory erase, which may take
// as long as the memory's EraseTimeoutSeconds, then 128-byte blocks from 0.
MemoryDownloadPlan ExternalFontPlan(int memoryCapacity, MemoryContent content);

// A font library into internal memory: one erase per started 128 KiB from
// 0x014000, then 240-byte blocks from there.
MemoryDownloadPlan InternalFontPlan(MemoryContent content);

// A text file into external memory at its text area's address: one 4 KiB
// erase there, then 128-byte blocks.
MemoryDownloadPlan FileDownloadPlan(uint32_t address, MemoryContent content);

// The power-up program image into internal memory at 0, in 240-byte blocks.
MemoryDownloadPlan StaticProgramPlan(MemoryContent content);

}  // namespace osd::memory
