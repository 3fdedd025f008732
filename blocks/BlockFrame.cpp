#include "blocks/BlockFrame.h"

#include <array>

namespace osd::blocks {

// Every kind is sent in one layout, the date and time layout the chip knows:
//
//   byte 0        area number (BlockAreaNumber)
//   bytes 1-12    BlockHeader: enable, attributes1, attributes2, spacing,
//                 left, top, right, bottom (16-bit, high byte first)
//   bytes 13-20   the eight-byte parameter area, reserved bytes zero
//   bytes 21-     the record's remaining fields byte for byte, 16- and
//                 32-bit values high byte first:
//     date/time   formatLength, formatText[11]                 -> 33 bytes
//     switch      lowLength, lowText[21], highLength, highText[21] -> 65 bytes
//     data        textLength, text[43]                         -> 65 bytes
//     text        fileLength, reserved, memoryAddress (4 each)  -> 33 bytes
//
// The text area's file name is a path on this computer and means nothing to
// the chip, so it is not sent. Every payload fits the one-byte length.

namespace {

constexpr int kParameterAreaSize = 8;

class PayloadWriter {
 public:
  void Byte(uint8_t b) { bytes_.push_back(b); }
  void Word(uint16_t w) {
    Byte(static_cast<uint8_t>(w >> 8));
    Byte(static_cast<uint8_t>(w));
  }
  void Long(uint32_t l) {
    Word(static_cast<uint16_t>(l >> 16));
    Word(static_cast<uint16_t>(l));
  }
  template <size_t N>
  void Bytes(const std::array<uint8_t, N>& field) {
    bytes_.insert(bytes_.end(), field.begin(), field.end());
  }
  // Zero bytes up to the end of the parameter area that began at start.
  void PadParameterArea(size_t start) { bytes_.resize(start + kParameterAreaSize, 0); }
  size_t size() const { return bytes_.size(); }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

void WriteHeader(PayloadWriter& w, const BlockHeader& h) {
  w.Byte(h.enable);
  w.Byte(h.attributes1);
  w.Byte(h.attributes2);
  w.Byte(h.spacing);
  w.Word(h.left);
  w.Word(h.top);
  w.Word(h.right);
  w.Word(h.bottom);
}

void WriteKind(PayloadWriter& w, const DateTimeBlock& r) {
  const size_t area = w.size();
  w.Byte(r.formatFlag);
  w.PadParameterArea(area);
  w.Byte(r.formatLength);
  w.Bytes(r.formatText);
}

void WriteKind(PayloadWriter& w, const SwitchBlock& r) {
  const size_t area = w.size();
  w.Byte(r.initLevel);
  w.PadParameterArea(area);
  w.Byte(r.lowLength);
  w.Bytes(r.lowText);
  w.Byte(r.highLength);
  w.Bytes(r.highText);
}

void WriteKind(PayloadWriter& w, const DataBlock& r) {
  const size_t area = w.size();
  w.Byte(r.decimals);
  w.Byte(r.refresh);
  w.Word(static_cast<uint16_t>(r.alarmThreshold));
  w.Word(r.scale);
  w.Word(static_cast<uint16_t>(r.baseValue));
  w.PadParameterArea(area);
  w.Byte(r.textLength);
  w.Bytes(r.text);
}

void WriteKind(PayloadWriter& w, const StructText& r) {
  const size_t area = w.size();
  w.Byte(r.repeatCount);
  w.Byte(r.changeTime);
  w.Byte(r.reservedParameter);
  w.PadParameterArea(area);
  w.Long(r.fileLength);
  w.Long(r.reserved);
  w.Long(r.memoryAddress);
}

template <typename Array>
std::optional<std::vector<uint8_t>> PayloadOf(const Array& records, int page, int index) {
  if (index < 0 || index >= static_cast<int>(records.size())) return std::nullopt;
  PayloadWriter w;
  w.Byte(static_cast<uint8_t>(BlockAreaNumber(page, index)));
  WriteHeader(w, records[index].header);
  WriteKind(w, records[index]);
  return w.Take();
}

}  // namespace

int BlockAreaNumber(int page, int index) {
  constexpr std::array<int, kBlockPageCount> kFirstArea = {0, 2, 7, 9};
  return page >= 0 && page < kBlockPageCount ? kFirstArea[page] + index : -1;
}

std::optional<std::vector<uint8_t>> BlockPayload(const BlockRecords& records, int page, int index) {
  switch (page) {
    case kDateTimePage: return PayloadOf(records.dateTime, page, index);
    case kSwitchPage: return PayloadOf(records.switches, page, index);
    case kInfoPage: return PayloadOf(records.data, page, index);
    case kTextPage: return PayloadOf(records.texts, page, index);
  }
  return std::nullopt;
}

}  // namespace osd::blocks
