/*
 * Builds the start records by setting the page's controls and running the ordinary save, so start
 * values pass through the same corrections as typed ones. Each step selects an area first, because
 * the save finds its record through the active sub-page and that page's selector. Controls a step
 * does not set carry over to the next one.
 */
#include "blocks/BlockInit.h"

#include <span>

#include "blocks/BlockSaveLoad.h"

namespace osd::blocks {

namespace {

void Select(BlockPageControls& c, int page, int index) {
  c.PageBlock = page;
  switch (page) {
    case kDateTimePage: c.ComboDateTimeSelect = index; break;
    case kSwitchPage: c.ComboSwitchSelect = index; break;
    case kInfoPage: c.ComboInfoSelect = index; break;
    case kTextPage: c.ComboTextSelect = index; break;
  }
}

void SetRectangle(BlockPageControls& c, int left, int top, int right, int bottom) {
  c.head.EditBlockLeft = QString::number(left);
  c.head.EditBlockTop = QString::number(top);
  c.head.EditBlockRight = QString::number(right);
  c.head.EditBlockBottom = QString::number(bottom);
}

void InitDateTime(BlockRecords& records, BlockPageControls& c, int index, const QString& format, int top, int bottom) {
  Select(c, kDateTimePage, index);
  c.ComboDateTimeFormat = format;
  SetRectangle(c, 422, top, 566, bottom);
  BlockAllSave(records, c);
}

// The index also addresses the record directly, so it must be 0 or 1. The save leaves fileLength
// and reserved alone, hence the explicit zeros after it.
void InitText(BlockRecords& records, BlockPageControls& c, int index, const QString& address, int top, int right,
              int bottom) {
  Select(c, kTextPage, index);
  c.EditTextAddress = address;
  c.EditTextFile.clear();
  SetRectangle(c, 1, top, right, bottom);
  BlockAllSave(records, c);
  records.texts[index].fileLength = 0;
  records.texts[index].reserved = 0;
}

}  // namespace

void BlockAllInit(BlockRecords& records, BlockPageControls& c) {
  InitDateTime(records, c, 1, QStringLiteral("xx:xx:xx"), 54, 88);

  // The start texts are what the chip shows, not captions: they stay in Chinese.
  const std::span<const char* const> switches = BlockSelectorSources(kSwitchPage);
  for (int i = static_cast<int>(switches.size()) - 1; i >= 0; --i) {
    Select(c, kSwitchPage, i);
    c.EditSwitchLowString = QString::fromUtf8(switches[i]) + QStringLiteral("低电平");
    c.EditSwitchHighString = QString::fromUtf8(switches[i]) + QStringLiteral("高电平");
    SetRectangle(c, 260, 61 + 30 * i, 399, 80 + 30 * i);
    BlockAllSave(records, c);
  }

  const std::span<const char* const> channels = BlockSelectorSources(kInfoPage);
  for (int i = static_cast<int>(channels.size()) - 1; i >= 0; --i) {
    Select(c, kInfoPage, i);
    // This comes to 25 GBK bytes, within the 42 the data text can hold.
    c.EditInfoString = QString::fromUtf8(channels[i]) + QStringLiteral("数值：************");
    SetRectangle(c, 1, 1 + 30 * i, 299, 20 + 30 * i);
    BlockAllSave(records, c);
  }

  InitText(records, c, 1, QStringLiteral("001FF000"), 220, 399, 239);
  InitText(records, c, 0, QStringLiteral("001FE000"), 91, 239, 218);

  // The head and format controls are shared between areas, so whichever area is saved last is the
  // one they show.
  InitDateTime(records, c, 0, QStringLiteral("xx/xx/xx"), 10, 44);
  c.PageBlock = kDateTimePage;
}

}  // namespace osd::blocks
