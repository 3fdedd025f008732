/*
 * Checks how area records and page controls are kept in step. Start-up fills both, loading copies
 * the selected record into the controls, and saving copies the controls back into that record.
 * Saving also corrects what was typed, so records and controls can both change. The page and its
 * selector decide which record is meant, and they must be set before either copy.
 */
#include <gtest/gtest.h>

#include "blocks/BlockInit.h"
#include "blocks/BlockSaveLoad.h"

using namespace osd::blocks;

namespace {

// Starts each test from filled records, with the date area on show.
struct Started {
  BlockRecords records;
  BlockPageControls controls;
  Started() { BlockAllInit(records, controls); }

  // Selects an area the way a user would and loads it. Nothing is saved on the way, so edits still
  // in the controls are overwritten unless the test saved them first.
  void Show(int page, int index) {
    controls.PageBlock = page;
    switch (page) {
      case kDateTimePage: controls.ComboDateTimeSelect = index; break;
      case kSwitchPage: controls.ComboSwitchSelect = index; break;
      case kInfoPage: controls.ComboInfoSelect = index; break;
      case kTextPage: controls.ComboTextSelect = index; break;
    }
    BlockAllLoad(records, controls);
  }
};

// Takes a fixed number of bytes instead of stopping at the first zero, so padding can be compared
// too.
QString Text(const auto& field, int length) {
  return QString::fromUtf8(reinterpret_cast<const char*>(field.data()), length);
}

// All areas start with the same header apart from their corners. Switch areas are 30 lines apart,
// so the fifth begins at 61 + 4 * 30 = 181.
TEST(BlockModel, StartUpFillsEveryRecord) {
  const Started s;
  struct Rect {
    const BlockHeader& header;
    int left, top, right, bottom;
  };
  const auto& r = s.records;
  const Rect rects[] = {
      {r.dateTime[0].header, 422, 10, 566, 44},  {r.dateTime[1].header, 422, 54, 566, 88},
      {r.switches[0].header, 260, 61, 399, 80},  {r.switches[1].header, 260, 91, 399, 110},
      {r.switches[4].header, 260, 181, 399, 200}, {r.data[0].header, 1, 1, 299, 20},
      {r.data[1].header, 1, 31, 299, 50},        {r.texts[0].header, 1, 91, 239, 218},
      {r.texts[1].header, 1, 220, 399, 239},
  };
  for (const Rect& x : rects) {
    SCOPED_TRACE(x.top);
    EXPECT_EQ(x.header.enable, 0x80);
    EXPECT_EQ(x.header.attributes1, 0x90);
    EXPECT_EQ(x.header.attributes2, 0x91);
    EXPECT_EQ(x.header.spacing, 0x22);
    EXPECT_EQ(x.header.left, x.left);
    EXPECT_EQ(x.header.top, x.top);
    EXPECT_EQ(x.header.right, x.right);
    EXPECT_EQ(x.header.bottom, x.bottom);
  }
  // The explicit length 11 keeps the three zeros, which a plain string conversion would drop.
  EXPECT_EQ(Text(r.dateTime[0].formatText, 11), QString::fromLatin1("xx/xx/xx\0\0\0", 11));
  EXPECT_EQ(r.dateTime[0].formatFlag, 0);
  EXPECT_EQ(r.dateTime[1].formatLength, 8);

  const BlockPageControls& c = s.controls;
  EXPECT_EQ(c.PageBlock, kDateTimePage);
  EXPECT_EQ(c.ComboDateTimeFormat, "xx/xx/xx");
  EXPECT_EQ(c.EditSwitchLowString, "输入1低电平");  // hidden pages show their first area
  EXPECT_EQ(c.EditInfoString, "AD通道1数值：************");
  EXPECT_EQ(c.EditTextAddress, "001FE000");

  EXPECT_EQ(r.data[1].scale, 1000);
  EXPECT_EQ(r.texts[1].repeatCount, 3);
  EXPECT_EQ(r.texts[1].changeTime, 5);
  // The two text areas start 0x1000 apart in memory.
  EXPECT_EQ(r.texts[1].memoryAddress, 0x1FF000u);
  EXPECT_EQ(r.texts[0].memoryAddress, 0x1FE000u);
}

// Each page reads its own selector, so index 1 means the second record of that page's kind.
TEST(BlockModel, SelectingAnAreaShowsItsRecord) {
  Started s;
  s.Show(kSwitchPage, 1);
  EXPECT_EQ(s.controls.head.EditBlockTop, "91");
  EXPECT_EQ(s.controls.head.EditBlockBottom, "110");
  EXPECT_EQ(s.controls.EditSwitchLowString, "输入2低电平");
  EXPECT_EQ(s.controls.EditSwitchHighString, "输入2高电平");

  s.Show(kInfoPage, 1);
  EXPECT_EQ(s.controls.EditInfoString, "AD通道2数值：************");
  EXPECT_EQ(s.controls.EditInfoScale, "1000");

  s.Show(kTextPage, 1);
  EXPECT_EQ(s.controls.EditTextAddress, "001FF000");
  EXPECT_EQ(s.controls.EditTextRepeat, "3");
}

TEST(BlockModel, EditsChangeOnlyTheSelectedRecord) {
  Started s;
  // A full copy taken before the edit, to compare the untouched records against.
  const BlockRecords before = s.records;
  s.Show(kDateTimePage, 1);
  s.controls.head.ComboBlockColor2 = 4;
  BlockAllSave(s.records, s.controls);
  // Only the low three bits hold the colour, so 91 becomes 94 and the other attributes survive.
  EXPECT_EQ(s.records.dateTime[1].header.attributes2, 0x94);
  EXPECT_EQ(s.records.dateTime[0].header.attributes2, 0x91);

  // Coming back to the date must bring back its own values, not those just saved for the time.
  s.Show(kDateTimePage, 0);
  EXPECT_EQ(s.controls.head.ComboBlockColor2, 1);
  EXPECT_EQ(s.controls.head.EditBlockTop, "10");
  EXPECT_EQ(s.controls.ComboDateTimeFormat, "xx/xx/xx");
  EXPECT_EQ(s.records.switches[0].header.attributes2, before.switches[0].header.attributes2);
}

// The spacing byte holds the row value in its high half and the column value in its low half, so
// row 5 with column 2 gives 52. Saving also refreshes the number shown beside the scroll bar.
TEST(BlockModel, HeaderSaveComposesAttributesAndSpacing) {
  Started s;
  s.controls.head.ScrollBlockRow = 5;
  BlockAllSave(s.records, s.controls);
  EXPECT_EQ(s.records.dateTime[0].header.spacing, 0x52);
  EXPECT_EQ(s.controls.head.LabelBlockRow, "5");

  s.controls.head.CheckBlockEnable = false;
  s.controls.head.CheckBlockEnter1 = false;
  s.controls.head.ComboBlockSize1 = 3;
  s.controls.head.ComboBlockFont1 = 1;
  s.controls.head.ComboBlockColor1 = 7;
  s.controls.head.CheckBlockAlign2 = true;
  s.controls.head.EditBlockLeft = "500";  // left beyond right is kept as typed
  s.controls.head.EditBlockRight = "";
  BlockAllSave(s.records, s.controls);
  const BlockHeader& h = s.records.dateTime[0].header;
  EXPECT_EQ(h.enable, 0);
  // Size 3 gives 30, font 1 gives 08 and colour 7 fills the low bits. Unticking the enter box
  // removes the 80 that was there at start-up.
  EXPECT_EQ(h.attributes1, 0x3F);
  // Alignment is bit 40, added to the start-up value 91.
  EXPECT_EQ(h.attributes2, 0xD1);
  EXPECT_EQ(h.left, 500);
  // A cleared right edge becomes the last column, 575, in the record and in the control alike.
  EXPECT_EQ(h.right, 575);
  EXPECT_EQ(s.controls.head.EditBlockRight, "575");

  // Fresh controls, so what is checked below can only have come from the header.
  BlockHeadControls loaded;
  BlockHeadLoad(h, loaded);
  EXPECT_FALSE(loaded.CheckBlockEnable);
  EXPECT_EQ(loaded.ComboBlockSize1, 3);
  EXPECT_EQ(loaded.ComboBlockColor1, 7);
  EXPECT_TRUE(loaded.CheckBlockAlign2);
  EXPECT_EQ(loaded.ScrollBlockRow, 5);
  EXPECT_EQ(loaded.LabelBlockColumn, "2");
}

// The flag is 80 for a ten-byte date and has to return to 0 when the date becomes shorter. A time
// is cut to 8 bytes first, so its ten typed characters never set the flag.
TEST(BlockModel, FormatFlagFollowsTheDateFormatOnly) {
  Started s;
  s.controls.ComboDateTimeFormat = "xxxx/xx/xx";
  BlockAllSave(s.records, s.controls);
  EXPECT_EQ(s.records.dateTime[0].formatFlag, 0x80);
  EXPECT_EQ(s.records.dateTime[0].formatLength, 10);
  s.controls.ComboDateTimeFormat = "xx/xx/x";
  BlockAllSave(s.records, s.controls);
  EXPECT_EQ(s.records.dateTime[0].formatFlag, 0);
  EXPECT_EQ(s.controls.ComboDateTimeFormat, "xx/xx/x ");

  s.Show(kDateTimePage, 1);
  s.controls.ComboDateTimeFormat = "xx:xx:xx:x";
  BlockAllSave(s.records, s.controls);
  EXPECT_EQ(s.controls.ComboDateTimeFormat, "xx:xx:xx");
  EXPECT_EQ(s.records.dateTime[1].formatFlag, 0);
  EXPECT_EQ(s.records.dateTime[1].formatLength, 8);
}

// One save corrects several fields at once, and each correction appears both in the record and in
// its control. Base value -32768 moves to -32767, threshold 4096 to 4095, and a scale that is not
// a number becomes 1000.
TEST(BlockModel, KindFieldsAreStoredAndCorrected) {
  Started s;
  s.Show(kInfoPage, 0);
  s.controls.ComboInfoDot = 3;
  s.controls.ComboInfoRefresh = 255;
  s.controls.EditInfoInit = "-32768";
  s.controls.EditInfoScale = "abc";
  s.controls.EditInfoAlert = "4096";
  BlockAllSave(s.records, s.controls);
  const DataBlock& d = s.records.data[0];
  EXPECT_EQ(d.decimals, 3);
  EXPECT_EQ(d.refresh, 255);
  EXPECT_EQ(d.baseValue, -32767);
  EXPECT_EQ(d.scale, 1000);
  EXPECT_EQ(d.alarmThreshold, 4095);
  EXPECT_EQ(s.controls.EditInfoInit, "-32767");
  EXPECT_EQ(s.controls.EditInfoAlert, "4095");

  s.Show(kTextPage, 0);
  s.controls.EditTextRepeat = "300";
  s.controls.EditTextAddress = "zz";
  s.controls.EditTextFile = "/tmp/a.txt";
  BlockAllSave(s.records, s.controls);
  // 300 does not fit a count, so the record's previous 3 is shown again.
  EXPECT_EQ(s.controls.EditTextRepeat, "3");
  EXPECT_EQ(s.records.texts[0].memoryAddress, 0u);
  EXPECT_EQ(s.controls.EditTextAddress, "0");
  EXPECT_EQ(s.records.texts[0].fileName, "/tmp/a.txt");

  // A text too long for its field is cut between characters, never overrun.
  s.Show(kSwitchPage, 2);
  // Twelve characters need 24 bytes, and the ten that are kept fill exactly 20.
  s.controls.EditSwitchLowString = "一二三四五六七八九十一二";
  BlockAllSave(s.records, s.controls);
  EXPECT_EQ(s.controls.EditSwitchLowString, "一二三四五六七八九十");
  EXPECT_EQ(s.records.switches[2].lowLength, 20);
  // The byte after the text must stay zero even when the text uses its full 20 bytes.
  EXPECT_EQ(s.records.switches[2].lowText[20], 0);
}

// A combo box reports -1 when nothing is chosen. Saving and loading must both check for it, since
// using it as an index would reach outside the records.
TEST(BlockModel, ASelectorNamingNoRecordChangesNothing) {
  Started s;
  const BlockRecords before = s.records;
  s.controls.PageBlock = kSwitchPage;
  s.controls.ComboSwitchSelect = -1;
  s.controls.head.EditBlockTop = "7";
  BlockAllSave(s.records, s.controls);
  BlockAllLoad(s.records, s.controls);
  // The typed 7 survives the load, so the controls were not overwritten, and the next check shows
  // that the save left the first switch alone.
  EXPECT_EQ(s.controls.head.EditBlockTop, "7");
  EXPECT_EQ(s.records.switches[0].header.top, before.switches[0].header.top);
}

}  // namespace
