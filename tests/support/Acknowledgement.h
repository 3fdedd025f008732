#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "ScriptedLink.h"

// The chip's acknowledgement of a frame: 55 AA, the frame's code, a one-byte
// payload (value) and the checksum.
inline std::vector<uint8_t> Acknowledgement(uint8_t code, uint8_t value) {
  return {0x55, 0xAA, code, 0x01, value, static_cast<uint8_t>(code + 1 + value)};
}

// Scripts the acknowledgement as what the chip sends next.
inline void Acknowledge(ScriptedLink& link, uint8_t code, uint8_t value) {
  link.Incoming(Acknowledgement(code, value));
}

// Makes the link acknowledge every frame written to it with value.
inline void AcknowledgeEveryFrame(ScriptedLink& link, uint8_t value) {
  link.onWrite = [value](ScriptedLink& l, std::span<const uint8_t> frame) { Acknowledge(l, frame[2] & 0x1F, value); };
}
