#pragma once
#include <cstdint>
#include <vector>

#include "Acknowledgement.h"
#include "link/Frame.h"
#include "sim/ChipSimulator.h"

// A complete command frame with its checksum.
inline std::vector<uint8_t> CommandFrame(uint8_t code, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> frame(payload.size() + osd::link::frame::kOverhead);
  osd::link::BuildFrame(frame.data(), code, payload);
  uint8_t sum = 0;
  for (size_t i = 2; i + 1 < frame.size(); ++i) sum = static_cast<uint8_t>(sum + frame[i]);
  frame.back() = sum;
  return frame;
}

inline std::vector<uint8_t> Join(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Feeds one frame at the chip's own rate and returns the bytes of its answers.
inline std::vector<uint8_t> Exchange(osd::sim::ChipSimulator& chip, const std::vector<uint8_t>& frame) {
  std::vector<uint8_t> out;
  for (const osd::sim::Answer& a : chip.Receive(frame, chip.config().probeRate))
    out.insert(out.end(), a.bytes.begin(), a.bytes.end());
  return out;
}

inline std::vector<uint8_t> Send(osd::sim::ChipSimulator& chip, uint8_t code, const std::vector<uint8_t>& payload) {
  return Exchange(chip, CommandFrame(code, payload));
}
