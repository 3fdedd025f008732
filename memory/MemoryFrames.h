#pragma once
#include <cstdint>
#include <span>

#include "command/Bench.h"
#include "link/Frame.h"

namespace osd::memory {

// What the chip is told with the two commands that fill its memories.
// A write frame carries the selector, a 24-bit address and the data in a
// one-byte length field.
constexpr int kMaxWriteData = 240;

constexpr int kExternalBlock = 128;
constexpr int kInternalBlock = 240;
// Internal memory: the power-up program at 0, the font library after it.
constexpr uint32_t kStaticProgramAddress = 0x000000;
constexpr int kStaticProgramSize = 16384;
constexpr uint32_t kInternalFontAddress = 0x014000;
constexpr int64_t kInternalFontMaxBytes = 917440;
// One internal erase prepares this much of the font library.
constexpr int64_t kInternalEraseRegion = 131072;
constexpr int kInternalEraseWaitMs = 5000;
constexpr int kFileEraseWaitMs = link::frame::kFirstWaitMs;
constexpr uint32_t kLargestAddress = 0xFFFFFF;

// Which memory (and, for erases, how much of it) a command addresses.
enum class MemorySelector : uint8_t {
  ExternalWhole = 0xC0,  // erase: the whole external memory
  ExternalWrite = 0x80,  // write to external memory
  ExternalFile = 0x00,   // erase: 4096 bytes from the address
  Internal = 0x20,       // erase and write of internal memory
};

// How long the chip may take to erase the whole external memory, by its
// MemoryCapacity code (0 has no external memory).
int EraseTimeoutSeconds(int memoryCapacity);

// External memory size for a MemoryCapacity code 1..7: 2^(17 + code) bytes;
// 0 for code 0 or a code outside the list.
int64_t ExternalMemoryBytes(int memoryCapacity);

// One erase or write frame and its acknowledgement (a 6-byte reply that
// echoes the code with payload byte 1). Records nothing; true when the chip
// acknowledged.
bool EraseMemory(command::Bench& bench, MemorySelector selector, uint32_t address, int firstWaitMs);
bool WriteMemory(command::Bench& bench, MemorySelector selector, uint32_t address, std::span<const uint8_t> data);

}  // namespace osd::memory
