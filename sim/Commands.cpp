#include "sim/Commands.h"

namespace osd::sim {

CommandResult RunCommand(ChipState& chip, const ChipConfig& config, uint8_t code, Payload payload) {
  switch (code) {
    case 0x01: return RunSystemControl(chip, payload);
    case 0x02: return RunParameters(chip, payload);
    case 0x03: return RunDateTime(chip, payload);
    case 0x04: return RunInfoArea(chip, payload);
    case 0x05: return RunCircle(chip, payload);
    case 0x06: return RunAnimation(chip, payload);
    case 0x07: return RunCursor(chip, payload);
    case 0x08: return RunString(chip, payload);
    case 0x09: return RunPicture(chip, payload);
    case 0x0A: return RunClearArea(chip, payload);
    case 0x0B: return RunLine(chip, payload);
    case 0x0C: return RunDisplayMemory(chip, payload);
    case 0x0D: return RunEraseMemory(chip, config, payload);
    case 0x0E: return RunWriteMemory(chip, payload);
    default: return CommandResult::Refused();
  }
}

}  // namespace osd::sim
