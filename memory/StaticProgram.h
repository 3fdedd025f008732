#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "memory/MemoryFrames.h"

namespace osd::memory {

// The power-up program image: "CFG ", a one-byte count of command lines, the
// lines back to back, zeros up to 16384 bytes.
struct StaticProgram {
  enum class Status { Built, TooLarge };
  Status status = Status::Built;
  int lineCount = 0;
  std::array<uint8_t, memory::kStaticProgramSize> image{};
};

// Scans a command file: lines end at a carriage return, a line feed or both
// (CR LF), two adjacent hex digits make a byte and everything else
// separates. A line is kept when it is a whole frame, 55 AA, code up to 0x0F,
// length N, followed by one more byte (N + 6 bytes in all). A terminated line
// that would end beyond offset 16380, or a 256th line (the count is one byte),
// makes the program TooLarge; an unterminated last line that does not end
// before 16380 is dropped.
StaticProgram BuildStaticProgram(std::span<const uint8_t> commandFile);

}  // namespace osd::memory
