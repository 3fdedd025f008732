#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace osd::sim {

// One of the chip's flash memories. A byte takes a write only once after each
// erase; the contents before the first erase count as written.
class ChipMemory {
 public:
  explicit ChipMemory(size_t size = 0);

  size_t size() const { return bytes_.size(); }
  // Erases [address, address + length), cut at the memory's end; false (and
  // nothing erased) when address lies beyond the end.
  bool Erase(uint32_t address, size_t length);
  // Stores data when every byte is inside the memory and erased since its last
  // write; otherwise changes nothing and returns false.
  bool Write(uint32_t address, std::span<const uint8_t> data);

  uint8_t at(size_t address) const { return bytes_[address]; }
  bool erased(size_t address) const { return erased_[address]; }
  std::span<const uint8_t> bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  std::vector<bool> erased_;
};

}  // namespace osd::sim
