// The simulated chip on any bytes at its own rate: its receiver and every
// command handler behind it; every answer it gives is a probe answer, its
// version text or a six-byte acknowledgement.
#include <cstdint>
#include <cstdlib>

#include "sim/ChipSimulator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  osd::sim::ChipConfig config;
  config.capacityCode = 1;  // a small external memory keeps each run quick
  osd::sim::ChipSimulator chip(config);
  for (const auto& answer : chip.Receive({data, size}, config.probeRate)) {
    const auto& b = answer.bytes;
    const bool probe = b.size() == 1;
    const bool acknowledgement = b.size() == 6 && b[0] == 0x55 && b[1] == 0xAA && b[3] == 1;
    if (!b.empty() && !probe && !acknowledgement && b != osd::sim::ChipSimulator::VersionReply()) std::abort();
  }
  return 0;
}
