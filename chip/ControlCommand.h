#pragma once
#include "command/Bench.h"

namespace osd::chip {

// What the system control command reads from the window.
struct ControlInputs {
  int command = 0;  // item index of ComboCmd; 0 is the communication test
};

// Sends the system control command (code 0x01, the item index as its one
// payload byte) and reports the outcome. True when the chip acknowledged it.
bool SendControlCommand(command::Bench& bench, const ControlInputs& inputs);

}  // namespace osd::chip
