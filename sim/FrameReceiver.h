#pragma once
#include <cstdint>
#include <vector>

namespace osd::sim {

// The chip's receiver: collects command frames byte by byte and notices the
// single probe byte that may come between frames.
class FrameReceiver {
 public:
  enum class Event { None, Probe, Frame, BadChecksum };

  // Takes one byte. Frame means a frame with a correct checksum is complete
  // and frame() holds it until the next byte.
  Event Take(uint8_t b);
  // Drops a half-received frame (the line went quiet or changed rate).
  void Reset() { bytes_.clear(); }
  bool idle() const { return bytes_.empty(); }
  const std::vector<uint8_t>& frame() const { return frame_; }

  // Command code (bits 4-0 of byte 2) and payload length (11 bits) of a frame.
  static uint8_t CodeOf(const std::vector<uint8_t>& frame) { return frame[2] & 0x1F; }
  static int PayloadLength(uint8_t codeByte, uint8_t lengthByte) { return ((codeByte >> 5) << 8) | lengthByte; }

 private:
  std::vector<uint8_t> bytes_;
  std::vector<uint8_t> frame_;
};

}  // namespace osd::sim
