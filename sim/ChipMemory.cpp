/*
 * Keeps a flash memory as two arrays of equal length, the bytes and a per-byte erased flag: Erase
 * raises the flags of its range, and Write needs them raised and lowers them again.
 */
#include "sim/ChipMemory.h"

#include <algorithm>

namespace osd::sim {

namespace {
constexpr uint8_t kErasedByte = 0xFF;
}

// A new memory reads 0xFF like an erased one, yet its flags are down, so reading 0xFF does not
// prove that a write will be taken.
ChipMemory::ChipMemory(size_t size) : bytes_(size, kErasedByte), erased_(size, false) {}

bool ChipMemory::Erase(uint32_t address, size_t length) {
  if (address >= bytes_.size()) return false;
  const size_t end = std::min(bytes_.size(), static_cast<size_t>(address) + length);
  std::fill(bytes_.begin() + address, bytes_.begin() + end, kErasedByte);
  std::fill(erased_.begin() + address, erased_.begin() + end, true);
  return true;
}

bool ChipMemory::Write(uint32_t address, std::span<const uint8_t> data) {
  const size_t end = static_cast<size_t>(address) + data.size();
  if (data.empty() || end > bytes_.size()) return false;
  for (size_t a = address; a < end; ++a)
    if (!erased_[a]) return false;
  std::copy(data.begin(), data.end(), bytes_.begin() + address);
  std::fill(erased_.begin() + address, erased_.begin() + end, false);
  return true;
}

}  // namespace osd::sim
