#pragma once
#include <cstdint>
#include <span>

#include "sim/ChipConfig.h"
#include "sim/ChipState.h"

namespace osd::sim {

// What one command did to the chip: whether it was taken (acknowledged with
// payload 1) or refused (payload 0), how long the chip works on it, and
// whether the picture on the screen may have changed.
struct CommandResult {
  bool accepted = true;
  int workMs = 0;
  bool screenChanged = false;

  static CommandResult Refused() { return {false, 0, false}; }
  static CommandResult Drawn() { return {true, 0, true}; }
};

using Payload = std::span<const uint8_t>;

// Carries out a framed command (every code but the version read). A payload of
// the wrong shape for its command is refused and changes nothing.
CommandResult RunCommand(ChipState& chip, const ChipConfig& config, uint8_t code, Payload payload);

// By topic; each checks its own payload shape.
CommandResult RunSystemControl(ChipState& chip, Payload payload);    // 0x01
CommandResult RunParameters(ChipState& chip, Payload payload);       // 0x02
CommandResult RunDateTime(ChipState& chip, Payload payload);         // 0x03
CommandResult RunInfoArea(ChipState& chip, Payload payload);         // 0x04
CommandResult RunCircle(ChipState& chip, Payload payload);           // 0x05
CommandResult RunAnimation(ChipState& chip, Payload payload);        // 0x06
CommandResult RunCursor(ChipState& chip, Payload payload);           // 0x07
CommandResult RunString(ChipState& chip, Payload payload);           // 0x08
CommandResult RunPicture(ChipState& chip, Payload payload);          // 0x09
CommandResult RunClearArea(ChipState& chip, Payload payload);        // 0x0A
CommandResult RunLine(ChipState& chip, Payload payload);             // 0x0B
CommandResult RunDisplayMemory(ChipState& chip, Payload payload);    // 0x0C
CommandResult RunEraseMemory(ChipState& chip, const ChipConfig& config, Payload payload);  // 0x0D
CommandResult RunWriteMemory(ChipState& chip, Payload payload);      // 0x0E

// A 16-bit value sent high byte first.
inline int Word(Payload payload, size_t at) { return (payload[at] << 8) | payload[at + 1]; }

}  // namespace osd::sim
