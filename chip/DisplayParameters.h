#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "command/Bench.h"
#include "command/Sinks.h"

namespace osd::chip {

// The parameter fields of the window: four offset texts and two check boxes.
struct ParameterFields {
  QString rowOffsetEx;
  QString columnOffsetEx;
  QString rowOffsetIn;
  QString columnOffsetIn;
  bool enable = true;    // CheckEnable: overlay enabled
  bool priority = true;  // CheckResp: overlay has priority
};

// The usual values for PAL and NTSC video. They only fill the fields (and
// say so in the status line); the chip gets them with the parameter command.
ParameterFields PalDefaults(command::StatusSink& status);
ParameterFields NtscDefaults(command::StatusSink& status);

// Flags, then rows and columns with the internal offset in the high nibble and
// the external one in the low; nothing when an offset is not an integer 0..15.
std::optional<std::array<uint8_t, 3>> ParameterPayload(const ParameterFields& fields);

// Checks the fields and sends the parameter command (code 0x02). True when
// the chip acknowledged it.
bool SendParameters(command::Bench& bench, const ParameterFields& fields);

}  // namespace osd::chip
