/*
 * Carries out erase and write commands on the chip's external and internal memory. The first
 * payload byte selects the memory and the kind of erase, and the next three give the address. The
 * memories' own Erase and Write decide whether a range is accepted, and their failure refuses the
 * command. An erase also reports its scaled duration, while a write reports none.
 */
#include <array>
#include <cmath>

#include "sim/Commands.h"

namespace osd::sim {

namespace {

// Selectors of the erase and write commands.
constexpr uint8_t kEraseWholeExternal = 0xC0;
constexpr uint8_t kEraseExternalSector = 0x00;
constexpr uint8_t kInternal = 0x20;
constexpr uint8_t kWriteExternal = 0x80;

constexpr size_t kExternalSector = 4096;
// Internal memory: the power-up program's area is erased as one 16 KiB
// sector, everything from the font library on in 128 KiB blocks.
constexpr uint32_t kInternalLibraryStart = 0x014000;
constexpr size_t kProgramSector = 16384;
constexpr size_t kInternalBlock = 131072;
constexpr int kMaxWriteBytes = 240;

// How long a whole external erase takes, by capacity code, before scaling.
constexpr std::array<int, 8> kWholeEraseSeconds = {0, 10, 15, 20, 35, 50, 80, 100};
constexpr int kSectorEraseMs = 60;
constexpr int kProgramEraseMs = 100;
constexpr int kBlockEraseMs = 500;

// A scale of 100 turns 500 ms into 5; zero or a negative scale counts as 1, which also avoids
// dividing by zero.
int Scaled(double ms, const ChipConfig& config) {
  return static_cast<int>(std::lround(ms / (config.eraseScale > 0 ? config.eraseScale : 1.0)));
}

// High byte first: 01, 40, 00 in hexadecimal is 0x014000. The caller must have made sure of four
// payload bytes.
uint32_t Address24(Payload payload) {
  return (static_cast<uint32_t>(payload[1]) << 16) | (payload[2] << 8) | payload[3];
}

}  // namespace

CommandResult RunEraseMemory(ChipState& chip, const ChipConfig& config, Payload payload) {
  if (payload.size() != 4) return CommandResult::Refused();
  const uint32_t address = Address24(payload);
  switch (payload[0]) {
    case kEraseWholeExternal:
      if (chip.externalMemory.size() == 0) return CommandResult::Refused();
      chip.externalMemory.Erase(0, chip.externalMemory.size());
      // The mask keeps the index within the table's eight entries; capacity code 3 gives 20
      // seconds before scaling.
      return {true, Scaled(kWholeEraseSeconds[config.capacityCode & 7] * 1000.0, config), false};
    case kEraseExternalSector:
      if (!chip.externalMemory.Erase(address, kExternalSector)) return CommandResult::Refused();
      return {true, Scaled(kSectorEraseMs, config), false};
    case kInternal: {
      const bool program = address < kInternalLibraryStart;
      if (!chip.internalMemory.Erase(address, program ? kProgramSector : kInternalBlock))
        return CommandResult::Refused();
      return {true, Scaled(program ? kProgramEraseMs : kBlockEraseMs, config), false};
    }
    default:
      return CommandResult::Refused();
  }
}

CommandResult RunWriteMemory(ChipState& chip, Payload payload) {
  // Worked out as a signed number, so a payload of 2 bytes gives -2 and is refused before the
  // selector is read.
  const int n = static_cast<int>(payload.size()) - 4;
  if (n < 1 || n > kMaxWriteBytes) return CommandResult::Refused();
  ChipMemory* memory = payload[0] == kWriteExternal ? &chip.externalMemory
                       : payload[0] == kInternal    ? &chip.internalMemory
                                                    : nullptr;
  // An unknown selector leaves the pointer null, and the test for that must come before the write.
  if (!memory || !memory->Write(Address24(payload), payload.subspan(4))) return CommandResult::Refused();
  return {true, 0, false};
}

}  // namespace osd::sim
