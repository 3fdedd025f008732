#pragma once
#include <cstdint>

namespace osd::link {

// What the chip is, as the tool and the simulator both see it.

// The command codes: bits 4-0 of a frame's third byte.
enum CommandCode : uint8_t {
  kReadVersion = 0x00,
  kSystemControl = 0x01,
  kDisplayParameters = 0x02,
  kDateTime = 0x03,
  kInfoArea = 0x04,
  kCircle = 0x05,
  kAnimation = 0x06,
  kCursor = 0x07,
  kString = 0x08,
  kPicture = 0x09,
  kClearArea = 0x0A,
  kLine = 0x0B,
  kDisplayMemory = 0x0C,
  kEraseMemory = 0x0D,
  kWriteMemory = 0x0E,
};

// Every command but the version read is answered by this many bytes: a frame
// echoing the code with a one-byte payload.
constexpr int kAcknowledgementLength = 6;

// The display field, x 0..575 and y 0..511, and its display memory: one bit a
// point, so 72 bytes a row.
constexpr int kFieldWidth = 576;
constexpr int kFieldHeight = 512;
constexpr int kDisplayRowBytes = kFieldWidth / 8;

// The device search: one probe byte between frames, answered by one byte with
// 1010 in its upper four bits and the memory capacity code in its lowest
// three (bit 3 means nothing).
constexpr uint8_t kProbeByte = 0x5A;
constexpr uint8_t kProbeAnswer = 0xA0;
constexpr uint8_t kProbeAnswerMask = 0xF0;
constexpr uint8_t kCapacityMask = 0x07;

}  // namespace osd::link
