/*
 * Collects a frame in bytes_, whose size tells which part is due: two sync bytes, code, length,
 * then payload and checksum. A probe byte is noticed only while no frame is under way.
 */
#include "sim/FrameReceiver.h"

#include "link/Frame.h"
#include "link/Protocol.h"

namespace osd::sim {

FrameReceiver::Event FrameReceiver::Take(uint8_t b) {
  const size_t pos = bytes_.size();
  if (pos == 0) {
    if (b == link::frame::kSync1) bytes_.push_back(b);
    return b == link::kProbeByte ? Event::Probe : Event::None;
  }
  if (pos == 1) {
    // A repeated 0x55 may still be the start of the frame.
    if (b == link::frame::kSync2) bytes_.push_back(b);
    else if (b != link::frame::kSync1) bytes_.clear();
    return Event::None;
  }
  bytes_.push_back(b);
  if (bytes_.size() < 4) return Event::None;
  // Code byte 0x2A with length byte 0x05 means a payload of 261 bytes.
  const size_t total = static_cast<size_t>(PayloadLength(bytes_[2], bytes_[3])) + link::frame::kOverhead;
  if (bytes_.size() < total) return Event::None;

  uint8_t sum = 0;
  for (size_t i = 2; i + 1 < total; ++i) sum = static_cast<uint8_t>(sum + bytes_[i]);
  const bool good = sum == bytes_.back();
  // The swap leaves the previous frame in bytes_, so the clear must follow it.
  if (good) frame_.swap(bytes_);
  bytes_.clear();
  return good ? Event::Frame : Event::BadChecksum;
}

}  // namespace osd::sim
