#pragma once

namespace osd::sim {

// What kind of chip is simulated.
struct ChipConfig {
  int probeRate = 9600;  // the one line rate at which the chip listens and answers
  int capacityCode = 3;  // external memory: none for 0, else 2^(17 + code) bytes
  // Divides the chip's erase times when answers are timed like the real line.
  double eraseScale = 10.0;
  // Keep every frame taken in ChipState::frames, for tests and the record
  // file; otherwise frames are only counted, so a long download costs no
  // memory.
  bool keepFrames = false;

  static constexpr int kInternalMemoryBytes = 1 << 20;
  int ExternalMemoryBytes() const { return capacityCode >= 1 && capacityCode <= 7 ? 1 << (17 + capacityCode) : 0; }
};

}  // namespace osd::sim
