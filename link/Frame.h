#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "link/Port.h"

namespace osd::link {

// A command frame: 55 AA, code (bits 4-0) with bits 10-8 of the payload
// length (bits 7-5), length bits 7-0, payload, additive checksum of code,
// length and payload.
namespace frame {
constexpr uint8_t kSync1 = 0x55;
constexpr uint8_t kSync2 = 0xAA;
constexpr int kOverhead = 5;
constexpr int kMaxPayload = 2047;
constexpr uint8_t kMaxReplyCode = 0x0F;
// The usual waits for a reply: first byte, then between bytes.
constexpr int kFirstWaitMs = 1000;
constexpr int kNextWaitMs = 500;
// ReadFrame gives up on a line that keeps sending bytes that never make a
// frame once this much longer than its first wait has passed.
constexpr int kNoiseBoundMs = 3000;
}  // namespace frame

// Fills offsets 0..N+3 of buffer with the frame's head and payload (the
// checksum is WriteFrame's); returns the total length N + 5, or 0 when the
// payload is longer than the length extension allows.
int BuildFrame(uint8_t* buffer, uint8_t code, std::span<const uint8_t> payload);

// Stores the checksum of buffer[2..length-2] at length-1 and writes all length
// bytes. False at once, writing nothing, when no port is open.
bool WriteFrame(Port& port, uint8_t* buffer, int length);

// Receives one valid frame into buffer from offset 0, one byte per read, and
// returns its length; 0 when the waits run out, at once when the line is lost
// or no port is open.
// keepWaiting runs after every empty read (every 100 ms of silence), so a
// long wait can keep the window painted; 0 at once when it says to stop
// waiting (a download cancelled during an erase of a minute).
int ReadFrame(Port& port, uint8_t* buffer, int firstWaitMs, int nextWaitMs,
              const std::function<bool()>& keepWaiting = {});

}  // namespace osd::link
