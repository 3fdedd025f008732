#include "memory/StaticProgram.h"

#include <cstring>

#include "text/HexText.h"

namespace osd::memory {

namespace {

constexpr uint8_t kCarriageReturn = 0x0D;
constexpr uint8_t kLineFeed = 0x0A;
constexpr int kLineBufferSize = 260;
constexpr int kFirstLineOffset = 5;
constexpr int kLinesEnd = 16380;  // the image's last four bytes stay zero
constexpr int kMaxLines = 255;

// The bytes of the line being read. A 261st byte goes to the first position
// again and the count restarts at 1.
struct LineBuffer {
  std::array<uint8_t, kLineBufferSize> bytes{};
  int count = 0;

  void Add(uint8_t b) {
    if (count == kLineBufferSize) count = 0;
    bytes[count++] = b;
  }
  bool IsCommandLine() const {
    return count >= 6 && bytes[0] == 0x55 && bytes[1] == 0xAA && bytes[2] <= 0x0F && count == bytes[3] + 6;
  }
};

// Files from any system: CR LF, CR alone and LF alone each end one line.
bool EndsLine(std::span<const uint8_t> text, size_t i) {
  if (text[i] == kCarriageReturn) return true;
  return text[i] == kLineFeed && (i == 0 || text[i - 1] != kCarriageReturn);
}

class ImageWriter {
 public:
  explicit ImageWriter(StaticProgram& program) : program_(program) {
    std::memcpy(program_.image.data(), "CFG ", 4);
  }

  // A line ended by a line end: kept if it fits, else the program is
  // too large.
  bool AddTerminated(const LineBuffer& line) {
    if (!line.IsCommandLine()) return true;
    if (position_ + line.count > kLinesEnd || program_.lineCount == kMaxLines) return false;
    Store(line);
    return true;
  }

  // The bytes after the last line end: kept only if they end before
  // the bound; a 256th line is still refused.
  bool AddLast(const LineBuffer& line) {
    if (!line.IsCommandLine() || position_ + line.count >= kLinesEnd) return true;
    if (program_.lineCount == kMaxLines) return false;
    Store(line);
    return true;
  }

 private:
  void Store(const LineBuffer& line) {
    std::memcpy(program_.image.data() + position_, line.bytes.data(), line.count);
    position_ += line.count;
    program_.image[4] = static_cast<uint8_t>(++program_.lineCount);
  }

  StaticProgram& program_;
  int position_ = kFirstLineOffset;
};

}  // namespace

StaticProgram BuildStaticProgram(std::span<const uint8_t> text) {
  StaticProgram program;
  ImageWriter writer(program);
  LineBuffer line;
  const size_t length = text.size();
  size_t i = 0;
  while (i < length) {
    const int high = text::HexDigitValue(text[i]);
    const int low = i + 1 < length ? text::HexDigitValue(text[i + 1]) : -1;
    if (high >= 0 && low >= 0) {
      line.Add(static_cast<uint8_t>(high * 16 + low));
      i += 2;
      continue;
    }
    if (EndsLine(text, i)) {
      if (!writer.AddTerminated(line)) {
        program.status = StaticProgram::Status::TooLarge;
        return program;
      }
      line = LineBuffer{};
    }
    i += 1;
  }
  if (!writer.AddLast(line)) program.status = StaticProgram::Status::TooLarge;
  return program;
}

}  // namespace osd::memory
