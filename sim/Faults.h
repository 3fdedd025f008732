#pragma once
#include <cstdint>

namespace osd::sim {

// Misbehaviour a test can switch on. Command numbers count the frames the
// chip has taken (probes not included) from 1; 0 switches a fault off and
// kEvery makes it hit every command.
struct Faults {
  static constexpr int kEvery = -1;

  int silentAt = 0;        // no answer at all
  int badChecksumAt = 0;   // the answer's checksum is off by one
  int wrongCodeAt = 0;     // the answer echoes another command code
  int longAnswerAt = 0;    // a valid 7-byte answer (two payload bytes)
  int noiseAt = 0;         // stray bytes go out before the answer
  int slowAt = 0;          // the answer comes after the tool stopped waiting
  int64_t refuseWriteAt = -1;  // a memory write covering this address is refused
  int hangUpAfter = 0;     // the line is closed once this command is answered

  static bool Hits(int at, int command) { return at == kEvery || (at > 0 && at == command); }
};

}  // namespace osd::sim
