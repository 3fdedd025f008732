/*
 * Drives the information-area page through the main window's controls and checks both what the
 * edits show and what records() holds. One set of position and attribute controls serves whichever
 * record the current tab and its selector choose, so storing an edit and reloading after a
 * selection must not mix. Page starts the whole window, and Show sets the tab before the selector
 * because the two together pick the record. The last tests follow a record out to the scripted
 * link and a chosen file into a text area.
 */
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "Acknowledgement.h"
#include "WindowFixture.h"
#include "app/BlockPage.h"
#include "blocks/BlockInit.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::blocks;
using namespace osd::app;

namespace {

// The main window after start-up, with its information-area page at hand.
struct Page : WindowFixture {
  // The base class is constructed first, so the window exists when this reference is bound. It
  // refers to the live page, so records() reflects later edits.
  const BlockPage& blocks = *Find<BlockPage>("TabBlock");

  QString Text(const char* name) { return Find<QLineEdit>(name)->text(); }
  void Type(const char* name, const QString& text) { Find<QLineEdit>(name)->setText(text); }
  void Show(int page, const char* selector, int index) {
    Find<QTabWidget>("PageBlock")->setCurrentIndex(page);
    Find<QComboBox>(selector)->setCurrentIndex(index);
  }
  void ClickTextFile() { QTest::mouseClick(Find<QLineEdit>("EditTextFile"), Qt::LeftButton); }
};

TEST(BlockPage, StartUpShowsTheDateRecord) {
  Page p;
  EXPECT_EQ(p.window->findChildren<BlockPage*>().size(), 1);
  EXPECT_EQ(p.Find<QTabWidget>("PageBlock")->currentIndex(), 0);
  EXPECT_EQ(p.Find<QComboBox>("ComboDateTimeSelect")->currentIndex(), 0);
  EXPECT_EQ(p.Text("ComboDateTimeFormat"), "xx/xx/xx");
  EXPECT_EQ(p.Text("EditBlockLeft"), "422");
  EXPECT_EQ(p.Text("EditBlockTop"), "10");
  EXPECT_EQ(p.Text("EditBlockRight"), "566");
  EXPECT_EQ(p.Text("EditBlockBottom"), "44");
  EXPECT_EQ(p.Text("EditSwitchLowString"), "输入1低电平");
  EXPECT_EQ(p.Text("EditTextAddress"), "001FE000");
  EXPECT_EQ(p.blocks.records().switches[4].header.top, 181);

  // The window's form values give every record its start value.
  BlockRecords expected;
  // These defaults must agree with the window's start values, or the comparison of the whole
  // record set fails.
  BlockPageControls formValues;
  BlockAllInit(expected, formValues);
  EXPECT_TRUE(p.blocks.records() == expected);
}

// Setting the text triggers the correction, and the edit then holds the corrected value. Numbers
// past a limit are mostly clamped (65536 becomes 65535), but a repeat of 300 goes back to 3. An
// empty edge becomes 0 or its maximum, and a scale that is no number becomes 1000. A short date
// format is padded with spaces to eight characters, while a longer one is kept.
TEST(BlockPage, CorrectionsShowInTheEditAtOnce) {
  struct Case {
    int page;
    const char* control;
    QString typed;
    QString shown;
  };
  const Case cases[] = {
      {0, "EditBlockLeft", "", "0"},
      {0, "EditBlockTop", "", "0"},
      {0, "EditBlockRight", "", "575"},
      {0, "EditBlockBottom", "", "511"},
      {0, "EditBlockRight", "600", "575"},
      {0, "EditBlockBottom", "512", "511"},
      {0, "EditBlockBottom", "511", "511"},
      {0, "ComboDateTimeFormat", "xx/xx/", "xx/xx/  "},
      {0, "ComboDateTimeFormat", "xxxx/xx/xx", "xxxx/xx/xx"},
      {2, "EditInfoScale", "0", "1"},
      {2, "EditInfoScale", "65536", "65535"},
      {2, "EditInfoScale", "abc", "1000"},
      {2, "EditInfoInit", "-32768", "-32767"},
      {2, "EditInfoAlert", "4096", "4095"},
      {2, "EditInfoAlert", "-1", "0"},
      {3, "EditTextRepeat", "300", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " <- " + c.typed.toStdString());
    // A new window per case keeps one correction from affecting the next.
    Page p;
    p.Find<QTabWidget>("PageBlock")->setCurrentIndex(c.page);
    p.Type(c.control, c.typed);
    EXPECT_EQ(p.Text(c.control), c.shown);
  }

  // The time record differs from the date record here: ten characters are cut to eight, not kept.
  Page time;
  time.Show(0, "ComboDateTimeSelect", 1);
  time.Type("ComboDateTimeFormat", "xx:xx:xx:x");
  EXPECT_EQ(time.Text("ComboDateTimeFormat"), "xx:xx:xx");
  EXPECT_EQ(time.blocks.records().dateTime[1].formatLength, 8);
}

TEST(BlockPage, EveryChangeIsStoredInTheSelectedRecordOnly) {
  Page p;
  p.Type("EditBlockRight", "600");
  EXPECT_EQ(p.blocks.records().dateTime[0].header.right, 575);

  p.Show(0, "ComboDateTimeSelect", 1);
  EXPECT_EQ(p.Text("EditBlockTop"), "54");
  EXPECT_EQ(p.Text("ComboDateTimeFormat"), "xx:xx:xx");
  p.Find<QComboBox>("ComboBlockColor2")->setCurrentIndex(5);
  // The colour index sits in the low four bits: index 5 gives 0x95 here, while record 0 still has
  // 0x91 for index 1.
  EXPECT_EQ(p.blocks.records().dateTime[1].header.attributes2, 0x95);
  EXPECT_EQ(p.blocks.records().dateTime[0].header.attributes2, 0x91);

  p.Show(0, "ComboDateTimeSelect", 0);
  EXPECT_EQ(p.Find<QComboBox>("ComboBlockColor2")->currentIndex(), 1);
  EXPECT_EQ(p.Text("EditBlockTop"), "10");
  EXPECT_EQ(p.Text("EditBlockRight"), "575");
  EXPECT_EQ(p.Text("ComboDateTimeFormat"), "xx/xx/xx");

  p.Find<QAbstractSlider>("ScrollBlockRow")->setValue(5);
  // Row spacing 5 lands in the high four bits; the low four read 2.
  EXPECT_EQ(p.blocks.records().dateTime[0].header.spacing, 0x52);
  EXPECT_EQ(p.Find<QLabel>("LabelBlockRow")->text(), "5");
}

TEST(BlockPage, ChoosingAnotherAreaShowsItWithoutStoring) {
  Page p;
  // A copy, not a reference, so it still holds the old values after the selection changes.
  const BlockRecords before = p.blocks.records();
  p.Show(1, "ComboSwitchSelect", 1);
  EXPECT_EQ(p.Text("EditBlockTop"), "91");
  EXPECT_EQ(p.Text("EditBlockBottom"), "110");
  EXPECT_EQ(p.Text("EditSwitchLowString"), "输入2低电平");
  EXPECT_EQ(p.Text("EditSwitchHighString"), "输入2高电平");
  EXPECT_EQ(p.blocks.records().dateTime[0].header.top, before.dateTime[0].header.top);
  EXPECT_EQ(p.blocks.records().switches[0].header.top, before.switches[0].header.top);

  p.Show(3, "ComboTextSelect", 1);
  EXPECT_EQ(p.Text("EditTextAddress"), "001FF000");
  EXPECT_EQ(p.Text("EditBlockTop"), "220");
}

TEST(BlockPage, TheButtonSendsTheSelectedRecord) {
  Page p;
  AcknowledgeEveryFrame(p.link, 1);
  p.Show(0, "ComboDateTimeSelect", 1);
  p.Find<QPushButton>("BtnBlockCmd")->click();
  ASSERT_EQ(p.link.writes.size(), 1u);
  // Byte 4 is the record number and matches selector index 1. The last byte is the checksum.
  EXPECT_EQ(p.link.writes[0][4], 1);
  EXPECT_EQ(p.link.writes[0].back(), 0xA2);
  EXPECT_EQ(p.Find<QLabel>("StatusLine")->text(), "设置时间命令成功：请查看通信数据记录以获得更多信息");
  EXPECT_TRUE(p.Find<QPlainTextEdit>("MemoProtocol")->toPlainText().contains("【设置时间命令】\n发送：55 AA 04 21 01 "))
      << p.Find<QPlainTextEdit>("MemoProtocol")->toPlainText().toStdString();
}

TEST(BlockPage, ChoosingATextFileStoresItInTheSelectedArea) {
  Page p;
  p.Show(3, "ComboTextSelect", 1);
  // The scripted desktop hands these out in order, one per dialog.
  p.desktop.files = {"/data/second.txt", ""};
  p.ClickTextFile();
  EXPECT_EQ(p.Text("EditTextFile"), "/data/second.txt");
  EXPECT_EQ(p.blocks.records().texts[1].fileName, "/data/second.txt");
  p.ClickTextFile();  // cancelled
  EXPECT_EQ(p.Text("EditTextFile"), "/data/second.txt");
  EXPECT_EQ(p.desktop.dialogTitles.first(), "打开广告文本文件");
  EXPECT_EQ(p.blocks.records().texts[0].fileName, "");
}

}  // namespace
