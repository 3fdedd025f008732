// The command-file scanner on any file: the program's lines end by offset
// 16380, its count is its lines, and it never grows past its 16384 bytes.
#include <cstdint>
#include <cstdlib>

#include "memory/StaticProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto program = osd::memory::BuildStaticProgram({data, size});
  const auto& image = program.image;
  if (image[16380] || image[16381] || image[16382] || image[16383]) std::abort();
  if (image[4] != program.lineCount) std::abort();
  // Walk the stored lines: each a frame and one more byte, back to back.
  size_t at = 5;
  for (int line = 0; line < program.lineCount; ++line) {
    if (image[at] != 0x55 || image[at + 1] != 0xAA || image[at + 2] > 0x0F) std::abort();
    at += image[at + 3] + 6;
    if (at > 16380) std::abort();
  }
  return 0;
}
