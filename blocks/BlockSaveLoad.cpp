/*
 * Moves values between the page's controls and the information-area records, in both directions.
 * BlockAllSave and BlockAllLoad pick the record from the active sub-page and its selector, handle
 * the fields of that kind, and leave the shared head to BlockHeadSave and BlockHeadLoad. Saving
 * also writes corrected texts back into the controls, so record and screen agree. Set the page and
 * the selector before calling either one, as they decide which record is touched.
 */
#include "blocks/BlockSaveLoad.h"

#include <algorithm>

#include "blocks/BlockCorrections.h"
#include "overlay/DisplayAttributes.h"
#include "text/TextBytes.h"

namespace osd::blocks {

namespace {

constexpr int kMaxX = 575;
constexpr int kMaxY = 511;
// A format of more than 8 bytes sets the wide flag in a date record.
constexpr int kFormatLongerThan = 8;
constexpr uint8_t kDateWideFormat = 0x80;

// Gives null for an index outside the array, including the -1 of a list with no selection, so
// callers skip the record. The pointer is const when the records are.
template <typename Array>
auto* Pick(Array& records, int index) {
  return index >= 0 && index < static_cast<int>(records.size()) ? &records[index] : nullptr;
}

// Stores text as its GBK bytes, a zero byte and zero padding; a text too long
// for the field is cut between characters and the control shows the cut.
template <size_t N>
void StoreText(QString& text, uint8_t& length, std::array<uint8_t, N>& field) {
  // One byte is held back for the terminating zero: the 21-byte switch texts take 20 bytes, the
  // 43-byte data text 42.
  const QString fitted = FitGbkText(text, N - 1);
  if (fitted != text) text = fitted;
  const QByteArray bytes = text::GbkBytes(text).value_or(QByteArray());
  // Clears what a longer earlier text left behind; the whole array is sent and compared, not just
  // the first length bytes.
  field.fill(0);
  std::copy(bytes.begin(), bytes.end(), field.begin());
  length = static_cast<uint8_t>(bytes.size());
}

template <size_t N>
QString LoadText(uint8_t length, const std::array<uint8_t, N>& field) {
  // The limit keeps the read inside the field even if the stored length is larger than it.
  const int count = std::min<int>(length, N - 1);
  return text::GbkText(QByteArray(reinterpret_cast<const char*>(field.data()), count));
}

// A list without a selection has index -1; it counts as item 0 here.
uint8_t Attributes(bool wrap, bool align, int size, int font, int color) {
  return overlay::TextAttributes({wrap, align, std::max(size, 0), std::max(font, 0), std::max(color, 0)});
}

void SaveDateTime(DateTimeBlock& record, bool isDate, BlockPageControls& c) {
  const CorrectedFormat format = CorrectDateTimeFormat(c.ComboDateTimeFormat, isDate);
  c.ComboDateTimeFormat = format.text;
  // Decided on the corrected bytes: "xxxx/xx/xx" has 10 and sets the flag, "xx/xx/xx" has 8 and
  // clears it. A time record's flag is left untouched.
  if (isDate) record.formatFlag = format.bytes.size() > kFormatLongerThan ? kDateWideFormat : 0;
  record.formatLength = static_cast<uint8_t>(format.bytes.size());
  record.formatText.fill(0);
  // Fits without a check, because the correction returns at most 10 bytes and the field has 11.
  std::copy(format.bytes.begin(), format.bytes.end(), record.formatText.begin());
  BlockHeadSave(record.header, c.head);
}

void SaveSwitch(SwitchBlock& record, BlockPageControls& c) {
  record.initLevel = static_cast<uint8_t>(std::max(c.ComboSwitchInit, 0));
  StoreText(c.EditSwitchLowString, record.lowLength, record.lowText);
  StoreText(c.EditSwitchHighString, record.highLength, record.highText);
  BlockHeadSave(record.header, c.head);
}

// Each number is corrected, stored and shown again in turn, so one invalid entry does not stop the
// others from being saved.
void SaveData(DataBlock& record, BlockPageControls& c) {
  record.decimals = static_cast<uint8_t>(std::max(c.ComboInfoDot, 0));
  const auto base = CorrectBaseValue(c.EditInfoInit);
  record.baseValue = base.value;
  c.EditInfoInit = base.text;
  const auto scale = CorrectScale(c.EditInfoScale);
  record.scale = scale.value;
  c.EditInfoScale = scale.text;
  const auto alarm = CorrectAlarmThreshold(c.EditInfoAlert);
  record.alarmThreshold = alarm.value;
  c.EditInfoAlert = alarm.text;
  record.refresh = static_cast<uint8_t>(std::max(c.ComboInfoRefresh, 0));
  StoreText(c.EditInfoString, record.textLength, record.text);
  BlockHeadSave(record.header, c.head);
}

// Leaves fileLength and reserved as they are: the length belongs to the last download, and editing
// a field must not lose it.
void SaveText(StructText& record, BlockPageControls& c) {
  // The record's present count is the fallback, so "300" over a stored 3 stores and shows 3.
  const auto repeat = CorrectCount(c.EditTextRepeat, record.repeatCount);
  record.repeatCount = repeat.value;
  c.EditTextRepeat = repeat.text;
  const auto time = CorrectCount(c.EditTextTime, record.changeTime);
  record.changeTime = time.value;
  c.EditTextTime = time.text;
  record.reservedParameter = 0;
  const auto address = CorrectMemoryAddress(c.EditTextAddress);
  record.memoryAddress = address.value;
  c.EditTextAddress = address.text;
  record.fileName = c.EditTextFile;
  BlockHeadSave(record.header, c.head);
}

}  // namespace

int BlockPageControls::Selected() const {
  switch (PageBlock) {
    case kDateTimePage: return ComboDateTimeSelect;
    case kSwitchPage: return ComboSwitchSelect;
    case kInfoPage: return ComboInfoSelect;
    case kTextPage: return ComboTextSelect;
  }
  // No record has this index, so saving and loading then do nothing.
  return -1;
}

// Changes the controls as well: the two spacing labels follow the scroll bars, and the coordinates
// show their corrected texts.
void BlockHeadSave(BlockHeader& header, BlockHeadControls& c) {
  header.enable = c.CheckBlockEnable ? 0x80 : 0;
  header.attributes1 =
      Attributes(c.CheckBlockEnter1, c.CheckBlockAlign1, c.ComboBlockSize1, c.ComboBlockFont1, c.ComboBlockColor1);
  header.attributes2 =
      Attributes(c.CheckBlockEnter2, c.CheckBlockAlign2, c.ComboBlockSize2, c.ComboBlockFont2, c.ComboBlockColor2);
  header.spacing = overlay::CharSpacing(c.ScrollBlockRow, c.ScrollBlockColumn);
  c.LabelBlockRow = QString::number(c.ScrollBlockRow);
  c.LabelBlockColumn = QString::number(c.ScrollBlockColumn);

  // The members are references, so the loop below writes straight into the header and the edits.
  // Invalid left and top fall back to 0, right and bottom to the far edge: "600" stores 0 as left
  // but 575 as right.
  const struct {
    QString& text;
    uint16_t& value;
    int max;
    int fallback;
  } coordinates[] = {
      {c.EditBlockLeft, header.left, kMaxX, 0},
      {c.EditBlockTop, header.top, kMaxY, 0},
      {c.EditBlockRight, header.right, kMaxX, kMaxX},
      {c.EditBlockBottom, header.bottom, kMaxY, kMaxY},
  };
  for (const auto& field : coordinates) {
    const auto corrected = CorrectCoordinate(field.text, field.max, field.fallback);
    field.value = corrected.value;
    field.text = corrected.text;
  }
}

void BlockHeadLoad(const BlockHeader& header, BlockHeadControls& c) {
  c.CheckBlockEnable = (header.enable & 0x80) != 0;
  const overlay::TextAttributeChoice one = overlay::SplitTextAttributes(header.attributes1);
  c.CheckBlockEnter1 = one.autoWrap;
  c.CheckBlockAlign1 = one.autoAlign;
  c.ComboBlockSize1 = one.magnification;
  c.ComboBlockFont1 = one.fontMatrix;
  c.ComboBlockColor1 = one.colorMode;
  const overlay::TextAttributeChoice two = overlay::SplitTextAttributes(header.attributes2);
  c.CheckBlockEnter2 = two.autoWrap;
  c.CheckBlockAlign2 = two.autoAlign;
  c.ComboBlockSize2 = two.magnification;
  c.ComboBlockFont2 = two.fontMatrix;
  c.ComboBlockColor2 = two.colorMode;
  // Row spacing is in the high four bits and column spacing in the low four: 0x22 gives 2 and 2.
  c.ScrollBlockRow = header.spacing / 16;
  c.ScrollBlockColumn = header.spacing % 16;
  c.LabelBlockRow = QString::number(c.ScrollBlockRow);
  c.LabelBlockColumn = QString::number(c.ScrollBlockColumn);
  c.EditBlockLeft = QString::number(header.left);
  c.EditBlockTop = QString::number(header.top);
  c.EditBlockRight = QString::number(header.right);
  c.EditBlockBottom = QString::number(header.bottom);
}

// Writes to one record at most. The controls are not const because the corrections change them.
void BlockAllSave(BlockRecords& records, BlockPageControls& c) {
  const int index = c.Selected();
  switch (c.PageBlock) {
    case kDateTimePage:
      // Index 0 is the date, which may have a longer format than the time and has the wide flag.
      if (auto* r = Pick(records.dateTime, index)) SaveDateTime(*r, index == 0, c);
      break;
    case kSwitchPage:
      if (auto* r = Pick(records.switches, index)) SaveSwitch(*r, c);
      break;
    case kInfoPage:
      if (auto* r = Pick(records.data, index)) SaveData(*r, c);
      break;
    case kTextPage:
      if (auto* r = Pick(records.texts, index)) SaveText(*r, c);
      break;
  }
}

// Fills the active sub-page's own controls and the shared head; those of the other sub-pages keep
// their values. Without a matching record nothing changes.
void BlockAllLoad(const BlockRecords& records, BlockPageControls& c) {
  const int index = c.Selected();
  switch (c.PageBlock) {
    case kDateTimePage:
      if (const auto* r = Pick(records.dateTime, index)) {
        c.ComboDateTimeFormat = LoadText(r->formatLength, r->formatText);
        BlockHeadLoad(r->header, c.head);
      }
      break;
    case kSwitchPage:
      if (const auto* r = Pick(records.switches, index)) {
        // Masked so that the result is one of the two list items, low or high.
        c.ComboSwitchInit = r->initLevel & 1;
        c.EditSwitchLowString = LoadText(r->lowLength, r->lowText);
        c.EditSwitchHighString = LoadText(r->highLength, r->highText);
        BlockHeadLoad(r->header, c.head);
      }
      break;
    case kInfoPage:
      if (const auto* r = Pick(records.data, index)) {
        // Keeps the list index within 0 to 7.
        c.ComboInfoDot = r->decimals % 8;
        c.EditInfoInit = QString::number(r->baseValue);
        c.EditInfoScale = QString::number(r->scale);
        c.EditInfoAlert = QString::number(r->alarmThreshold);
        c.ComboInfoRefresh = r->refresh;
        c.EditInfoString = LoadText(r->textLength, r->text);
        BlockHeadLoad(r->header, c.head);
      }
      break;
    case kTextPage:
      if (const auto* r = Pick(records.texts, index)) {
        c.EditTextRepeat = QString::number(r->repeatCount);
        c.EditTextTime = QString::number(r->changeTime);
        // Eight upper-case digits with leading zeros, the form the start values have: 0x1FF000
        // shows as "001FF000". Saving reads it back as hexadecimal.
        c.EditTextAddress = QStringLiteral("%1").arg(r->memoryAddress, 8, 16, QLatin1Char('0')).toUpper();
        c.EditTextFile = r->fileName;
        BlockHeadLoad(r->header, c.head);
      }
      break;
  }
}

}  // namespace osd::blocks
