#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "command/Bench.h"

namespace osd::overlay {

// Bytes written straight into one plane of the chip's display memory (one
// bit a point, bit 0 the leftmost), combined with what is there.

// The most data bytes one write carries: with its five head bytes they fill
// the one-byte payload length.
constexpr int kMaxDmaBytes = 249;

// One write as the chip takes it (DmaAccess).
struct DmaWrite {
  int combine = 0;     // 0 overwrite, 1 AND, 2 XOR, 3 OR
  int colour = 0;      // 0 foreground plane, 1 background plane
  int continuous = 1;  // bytes written one after the other, 1..72 ...
  int interval = 0;    // ... then skipped, 0..72
  int address = 0;     // of the first byte, 0..65535
  std::vector<uint8_t> data;
};

// Mode (bit 0 colour, bits 6-7 combine), continuous, interval, address (high
// byte first), the data.
std::vector<uint8_t> DmaPayload(const DmaWrite& write);

// The DMA controls of the page "控制叠加"; the start values are the window's.
struct DmaFields {
  QString address = QStringLiteral("0");  // EditDmaAddr
  QString data = QStringLiteral("FF00");  // EditDmaData: pairs of hex digits
  int combine = 0;                        // ComboDmaMode
  int colour = 0;                         // ComboDmaColor
  int continuous = 1;                     // the number ComboDmaContinue shows
  int interval = 0;                       // the number ComboDmaBreak shows
};

// The message refusing the fields: "...合适长度的数据" when the address is not
// an integer; "...合适长度的数值" when it is negative or above 65535 (it would
// land elsewhere as its low 16 bits), or the data are not 1..249 bytes typed
// as pairs of hex digits. Nothing when they may be sent.
std::optional<QString> CheckDma(const DmaFields& fields);
// The write the fields ask for. For fields that pass CheckDma.
DmaWrite DmaWriteOf(const DmaFields& fields);

// Checks the fields and sends DmaAccess (code 0x0C) under the heading
// "【DMA访问命令开始】"; success shows "DMA访问命令成功" alone. True when
// the chip acknowledged it.
bool SendDma(command::Bench& bench, const DmaFields& fields);

}  // namespace osd::overlay
