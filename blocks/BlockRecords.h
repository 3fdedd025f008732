#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>

namespace osd::blocks {

// The eleven information areas the chip can show, kept as records that live
// as long as the program. Every record is a BlockHeader, an eight-byte
// parameter area whose use depends on the kind (unused bytes stay zero), then
// the kind's own fields.

struct BlockHeader {
  uint8_t enable = 0;       // 0x80 enabled, else 0
  uint8_t attributes1 = 0;  // TextAttributes of the first display group
  uint8_t attributes2 = 0;  // TextAttributes of the second display group
  uint8_t spacing = 0;      // CharSpacing
  uint16_t left = 0;        // 0..575
  uint16_t top = 0;         // 0..511
  uint16_t right = 0;       // 0..575
  uint16_t bottom = 0;      // 0..511

  bool operator==(const BlockHeader&) const = default;
};

struct DateTimeBlock {
  BlockHeader header;
  uint8_t formatFlag = 0;  // date: 0x80 when the format is longer than 8 bytes
  // 7 reserved bytes of the parameter area
  uint8_t formatLength = 0;  // 8..10
  std::array<uint8_t, 11> formatText{};

  bool operator==(const DateTimeBlock&) const = default;
};

struct SwitchBlock {
  BlockHeader header;
  uint8_t initLevel = 0;  // 0 low, 1 high
  // 7 reserved bytes of the parameter area
  uint8_t lowLength = 0;
  std::array<uint8_t, 21> lowText{};
  uint8_t highLength = 0;
  std::array<uint8_t, 21> highText{};

  bool operator==(const SwitchBlock&) const = default;
};

struct DataBlock {
  BlockHeader header;
  uint8_t decimals = 0;        // 0..7
  uint8_t refresh = 0;         // 0 default (2 s), else seconds
  int16_t alarmThreshold = 0;  // 0..4095
  uint16_t scale = 0;          // per mille, 1..65535
  int16_t baseValue = 0;       // -32767..32767
  uint8_t textLength = 0;
  std::array<uint8_t, 43> text{};

  bool operator==(const DataBlock&) const = default;
};

struct StructText {
  BlockHeader header;
  uint8_t repeatCount = 0;
  uint8_t changeTime = 0;
  uint8_t reservedParameter = 0;  // written as 0 on every save
  // 5 reserved bytes of the parameter area
  uint32_t fileLength = 0;  // of the file last downloaded into this area
  uint32_t reserved = 0;
  uint32_t memoryAddress = 0;  // in external memory
  QString fileName;

  bool operator==(const StructText&) const = default;
};

// The sub-pages of the information-area page, in page order.
enum BlockSubPage { kDateTimePage = 0, kSwitchPage = 1, kInfoPage = 2, kTextPage = 3, kBlockPageCount = 4 };

struct BlockRecords {
  std::array<DateTimeBlock, 2> dateTime{};  // 设置日期, 设置时间
  std::array<SwitchBlock, 5> switches{};    // 输入1..3, 输出1..2
  std::array<DataBlock, 2> data{};          // AD通道1, AD通道2
  std::array<StructText, 2> texts{};        // 文本区1, 文本区2

  bool operator==(const BlockRecords&) const = default;
};

// The items of the selector on each sub-page; the index is the record's.
// The sources are the Chinese names, which the start texts of the areas are
// built from whatever the language; the items are those names translated.
std::span<const char* const> BlockSelectorSources(int page);
QStringList BlockSelectorItems(int page);

}  // namespace osd::blocks
