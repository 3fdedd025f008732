/*
 * Builds, sends and receives frames in a buffer the caller supplies. BuildFrame returns the length
 * that WriteFrame needs to place the checksum and send. ReadFrame matches each byte by its
 * position and starts over at offset 0 on a mismatch, overwriting what the buffer held.
 */
#include "link/Frame.h"

#include <cstring>

namespace osd::link {

int BuildFrame(uint8_t* buffer, uint8_t code, std::span<const uint8_t> payload) {
  const size_t n = payload.size();
  if (n > static_cast<size_t>(frame::kMaxPayload)) return 0;
  buffer[0] = frame::kSync1;
  buffer[1] = frame::kSync2;
  // A payload of 300 (0x12C) puts 0x20 in the upper bits here and 0x2C in the next byte.
  buffer[2] = static_cast<uint8_t>((code & 0x1F) | ((n >> 8) << 5));
  buffer[3] = static_cast<uint8_t>(n & 0xFF);
  // memmove, because the payload may overlap buffer.
  if (n) std::memmove(buffer + 4, payload.data(), n);
  return static_cast<int>(n) + frame::kOverhead;
}

bool WriteFrame(Port& port, uint8_t* buffer, int length) {
  if (!port.IsOpen() || length < frame::kOverhead) return false;
  uint8_t sum = 0;
  for (int i = 2; i <= length - 2; ++i) sum = static_cast<uint8_t>(sum + buffer[i]);
  buffer[length - 1] = sum;
  return port.PortWrite(buffer, length) == length;
}

namespace {

// Turns a wait into a number of 100 ms reads, rounded up and at least one: 250 gives 3, 0 gives 1.
int EmptyReadsFor(int waitMs) {
  const int count = (waitMs + 99) / 100;
  return count < 1 ? 1 : count;
}

}  // namespace

int ReadFrame(Port& port, uint8_t* buffer, int firstWaitMs, int nextWaitMs,
              const std::function<bool()>& keepWaiting) {
  if (!port.IsOpen()) return 0;
  const int firstCount = EmptyReadsFor(firstWaitMs);
  const int nextCount = EmptyReadsFor(nextWaitMs);
  const int64_t giveUpAt = port.NowMs() + firstWaitMs + frame::kNoiseBoundMs;

  int pos = 0;
  int left = firstCount;
  uint8_t sum = 0;
  for (;;) {
    if (port.PortRead(buffer + pos, 1) != 1) {
      if (port.LineLost() || --left < 1) return 0;
      if (keepWaiting && !keepWaiting()) return 0;
      continue;
    }
    const uint8_t b = buffer[pos];
    left = nextCount;
    ++pos;
    bool reset = false;
    if (pos == 1) {
      reset = b != frame::kSync1;
    } else if (pos == 2) {
      reset = b != frame::kSync2;
    } else if (pos == 3) {
      // This limit also keeps the upper length bits zero, so buffer[3] alone holds a reply's
      // payload length.
      reset = b > frame::kMaxReplyCode;
      sum = b;
    } else if (pos < buffer[3] + 5) {
      // With a payload of 2, bytes 3 to 6 are summed and byte 7 is the checksum.
      sum = static_cast<uint8_t>(sum + b);
    } else {
      if (b == sum) return pos;
      reset = true;
    }
    if (reset) {
      // A line that keeps talking without ever forming a frame would renew
      // the allowance for ever. A clean reply never resets, so however slowly
      // it comes within the waits it is still accepted.
      if (port.NowMs() >= giveUpAt) return 0;
      pos = 0;
      left = firstCount;
    }
  }
}

}  // namespace osd::link
