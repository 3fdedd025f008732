/*
 * Sends single erase and write frames for the chip's memories and tells whether the chip
 * acknowledged them. Both kinds of frame start with the same four-byte head and are exchanged in
 * one shared style, differing in the wait for the first answer. No state is kept between calls, so
 * cutting content into blocks and advancing the address is the caller's work.
 */
#include "memory/MemoryFrames.h"

#include <array>
#include <cstring>

#include "command/Transaction.h"
#include "link/Protocol.h"

namespace osd::memory {

int EraseTimeoutSeconds(int memoryCapacity) {
  static constexpr int kSeconds[] = {0, 10, 15, 20, 35, 50, 80, 100};
  if (memoryCapacity < 0 || memoryCapacity > 7) return 0;
  return kSeconds[memoryCapacity];
}

int64_t ExternalMemoryBytes(int memoryCapacity) {
  if (memoryCapacity < 1 || memoryCapacity > 7) return 0;
  // Code 1 gives 1 << 18 = 262144 bytes; code 7 gives 1 << 24 = 16777216, exactly what a 24-bit
  // address can reach.
  return int64_t{1} << (17 + memoryCapacity);
}

namespace {

command::CommandStyle AcknowledgedStyle(int firstWaitMs) {
  command::CommandStyle style;
  style.firstWaitMs = firstWaitMs;
  style.payloadMustBeOne = true;
  style.recordHeading = false;
  style.recordFrames = false;
  return style;
}

// The address goes out high byte first, 0x014000 as 01 40 00; bits above the 24th are dropped
// without notice.
void PutHead(uint8_t* payload, MemorySelector selector, uint32_t address) {
  payload[0] = static_cast<uint8_t>(selector);
  payload[1] = static_cast<uint8_t>(address >> 16);
  payload[2] = static_cast<uint8_t>(address >> 8);
  payload[3] = static_cast<uint8_t>(address);
}

}  // namespace

bool EraseMemory(command::Bench& bench, MemorySelector selector, uint32_t address, int firstWaitMs) {
  std::array<uint8_t, 4> payload;
  PutHead(payload.data(), selector, address);
  return command::ExchangeFrame(bench, AcknowledgedStyle(firstWaitMs), link::kEraseMemory, payload) ==
         command::Exchanged::Accepted;
}

bool WriteMemory(command::Bench& bench, MemorySelector selector, uint32_t address, std::span<const uint8_t> data) {
  // Checked before the copy because a longer block would overrun payload; nothing is sent in
  // either case.
  if (data.empty() || data.size() > static_cast<size_t>(memory::kMaxWriteData)) return false;
  std::array<uint8_t, 4 + memory::kMaxWriteData> payload;
  PutHead(payload.data(), selector, address);
  std::memcpy(payload.data() + 4, data.data(), data.size());
  const auto frame = std::span<const uint8_t>(payload.data(), 4 + data.size());
  return command::ExchangeFrame(bench, AcknowledgedStyle(link::frame::kFirstWaitMs), link::kWriteMemory, frame) ==
         command::Exchanged::Accepted;
}

}  // namespace osd::memory
