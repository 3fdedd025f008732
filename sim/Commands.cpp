/*
 * Picks the handler for a command code and passes its result back unchanged. No payload is checked
 * here: each handler must test the length before it reads a byte.
 */
#include "sim/Commands.h"

#include "link/Protocol.h"

namespace osd::sim {

CommandResult RunCommand(ChipState& chip, const ChipConfig& config, uint8_t code, Payload payload) {
  switch (code) {
    case link::kSystemControl: return RunSystemControl(chip, payload);
    case link::kDisplayParameters: return RunParameters(chip, payload);
    case link::kDateTime: return RunDateTime(chip, payload);
    case link::kInfoArea: return RunInfoArea(chip, payload);
    case link::kCircle: return RunCircle(chip, payload);
    case link::kAnimation: return RunAnimation(chip, payload);
    case link::kCursor: return RunCursor(chip, payload);
    case link::kString: return RunString(chip, payload);
    case link::kPicture: return RunPicture(chip, payload);
    case link::kClearArea: return RunClearArea(chip, payload);
    case link::kLine: return RunLine(chip, payload);
    case link::kDisplayMemory: return RunDisplayMemory(chip, payload);
    case link::kEraseMemory: return RunEraseMemory(chip, config, payload);
    case link::kWriteMemory: return RunWriteMemory(chip, payload);
    // The version read ends here too, as it has no handler: its reply is built without running a
    // command. Nothing in the chip is touched.
    default: return CommandResult::Refused();
  }
}

}  // namespace osd::sim
