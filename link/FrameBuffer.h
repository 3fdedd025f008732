#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace osd::link {

// The one buffer in which every frame is built and every reply received
// (offset 0), also scratch space for whole files. Zero at program start and
// only ever overwritten.
struct FrameBuffer {
  static constexpr size_t kSize = 1048576;
  std::array<uint8_t, kSize> bytes{};

  uint8_t* data() { return bytes.data(); }
  const uint8_t* data() const { return bytes.data(); }
  uint8_t& operator[](size_t i) { return bytes[i]; }
  uint8_t operator[](size_t i) const { return bytes[i]; }
};

}  // namespace osd::link
