// The banner, the demonstrations and the library test read the controls of
// their page and, for the demonstrations, clear the screen with the area
// command's own controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "Acknowledgement.h"
#include "BitmapFiles.h"
#include "WindowFixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Window : WindowFixture {
  Window() { AcknowledgeEveryFrame(link, 1); }
  // Lists the command code of each recorded write in sending order. The mask keeps the low five
  // bits of the third byte, so a frame must have at least three bytes.
  std::vector<uint8_t> Codes() const {
    std::vector<uint8_t> codes;
    for (const Bytes& frame : link.writes) codes.push_back(frame[2] & 0x1F);
    return codes;
  }
};

// Entry 2 of ComboAdItem means three text rows, so three text frames go out first and one settings
// frame follows, four in all. Text frames carry the row number counted from 1, which is why row
// index 1 is sent as 02, followed by its text length 2. The settings frame starts with 00 instead
// and carries the count 03. Its 4F is alignment 40, font 08 and colour 7.
TEST(UserPage, BannerReadsItsRowsAndControls) {
  Window w;
  w.Find<QTreeWidget>("ListAdText")->topLevelItem(1)->setText(0, "AB");
  w.Choose("ComboAdItem", 2);
  w.Choose("ComboAdSize", 0);
  w.Choose("ComboAdFont", 1);
  w.Choose("ComboAdColor", 7);
  w.Choose("ComboAdSpace", 15);
  w.Choose("ComboAdSpeed", 7);
  w.Choose("ComboAdStep", 7);
  w.Type("EditAdLeft", "0");
  w.Type("EditAdRight", "575");
  w.Type("EditAdBottom", "50");
  w.Tick("CheckAdAlign", true);
  w.Tick("CheckAdEnable", false);
  w.Click("BtnAdCmd");
  ASSERT_EQ(w.link.writes.size(), 4u);
  EXPECT_EQ(w.link.writes[1], (Bytes{0x55, 0xAA, 0x01, 0x04, 0x02, 0x02, 'A', 'B', 0x8C}));
  EXPECT_EQ(w.link.writes.back(), (Bytes{0x55, 0xAA, 0x01, 0x0F, 0x00, 0x00, 0x03, 0x07, 0x07, 0x4F, 0x0F, 0x00,
                                         0x00, 0x02, 0x3F, 0x32, 0x00, 0x00, 0x00, 0xF2}));
  EXPECT_EQ(w.Status(), "广告条叠加命令成功：请查看通信数据记录以获得更多信息");

  w.link.writes.clear();
  // ComboAdItem still selects three rows, yet the fifteenth is checked once this box is ticked.
  // Row index 14 appears as 15 in the message, and one bad row stops the whole command before the
  // first frame.
  w.Tick("CheckAdCtrl", true);
  w.Find<QTreeWidget>("ListAdText")->topLevelItem(14)->setText(0, "");
  w.Click("BtnAdCmd");
  EXPECT_EQ(w.Status(), "广告条叠加命令失败：第15个文本段长度不能为0或超过最大252字节");
  EXPECT_TRUE(w.link.writes.empty());
}

TEST(UserPage, ARowRefusesACharacterGbkCannotEncodeAsItIsTyped) {
  Window w;
  auto* list = w.Find<QTreeWidget>("ListAdText");
  QTreeWidgetItem* row = list->topLevelItem(4);
  list->editItem(row, 0);
  // Editing a cell creates a line edit inside the list's viewport, and that widget is where typed
  // text arrives.
  auto* editor = list->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // The row's starting text has to go, or it would be part of the result compared below.
  editor->clear();
  for (const char* typed : {"中", "😀", "a", "한"}) {
    QInputMethodEvent event;
    // A commit string is how an input method delivers finished text, which suits characters that
    // have no key of their own. Each one is judged alone: GBK has 中 and a, but neither the emoji
    // nor the Hangul syllable, so those two vanish without ending the edit.
    event.setCommitString(QString::fromUtf8(typed));
    QCoreApplication::sendEvent(editor, &event);
  }
  EXPECT_EQ(editor->text(), QString::fromUtf8("中a"));
  list->closePersistentEditor(row, 0);
}

// The demonstration itself is 63 frames with code 09. Without the box the area corners keep the
// typed 7; with it, a clear goes out first, making 64 frames, and the left corner is reset to 0.
TEST(UserPage, TheGlyphDemonstrationClearsFirstOnlyWhenAsked) {
  Window w;
  w.Type("EditClearLeft", "7");
  w.Tick("CheckUserFontClear", false);
  w.Click("BtnUserFont");
  EXPECT_EQ(w.Codes(), std::vector<uint8_t>(63, 0x09));
  EXPECT_EQ(w.Find<QLineEdit>("EditClearLeft")->text(), "7");
  EXPECT_EQ(w.Status(), "图形字体演示成功：请查看通信数据记录以获得更多信息");

  w.link.writes.clear();
  w.Tick("CheckUserFontClear", true);
  w.Tick("CheckUserFontSize", true);
  w.Choose("ComboUserFontColor", 7);
  w.Click("BtnUserFont");
  ASSERT_EQ(w.link.writes.size(), 64u);
  EXPECT_EQ(w.link.writes[0][2], 0x0A);
  EXPECT_EQ(w.Find<QLineEdit>("EditClearLeft")->text(), "0");
  // 17 is the size flag 10 joined with colour 7.
  EXPECT_EQ(w.link.writes[1][4], 0x17);
}

TEST(UserPage, TheFullScreenPictureIsChosenClearedAndSent) {
  Window w;
  const QString path = w.folder.filePath("screen.bmp");
  ASSERT_TRUE(WriteFileBytes(path, BitmapBytes({.width = 410, .height = 240})));
  // The scripted desktop answers the file dialog from this list, so the path must be queued before
  // the click.
  w.desktop.files.push_back(path);
  w.Choose("ComboUserImageColor", 1);
  w.Click("BtnUserImage");
  ASSERT_EQ(w.link.writes.size(), 61u);
  EXPECT_EQ(w.link.writes[0][2], 0x0A);
  EXPECT_EQ(w.link.writes[1][4], 0x01);
  EXPECT_EQ(w.Status(), "图像演示成功：请查看通信数据记录以获得更多信息");
  EXPECT_EQ(w.Find<QLabel>("ScreenImage")->pixmap().size(), QSize(410, 240));

  w.link.writes.clear();
  w.desktop.files.push_back(w.folder.path());  // a folder, not a picture
  w.Click("BtnUserImage");
  EXPECT_EQ(w.Status(), "图像演示失败：打开全屏图形文件失败");
  // Not even the clear was sent, so the picture has to be opened successfully before the screen is
  // touched.
  EXPECT_TRUE(w.link.writes.empty());
}

// The area is the first byte of the text, at offset 14: four bytes of frame start, attributes,
// spacing and eight bytes of corners come before it. After 0xFE the selection wraps round to 0x81.
TEST(UserPage, TheLibraryTestMovesToTheNextAreaOnlyAfterASuccess) {
  Window w;
  auto* area = w.Find<QComboBox>("ComboUserLibBlock");
  area->setCurrentText("0xFE");
  w.Tick("CheckClearBack", false);
  w.Type("EditClearBottom", "9");
  w.Click("BtnUserLibTest");
  EXPECT_EQ(w.Codes(), (std::vector<uint8_t>{0x0A, 0x08}));
  EXPECT_EQ(w.link.writes[1][14], 0xFE);
  EXPECT_EQ(area->currentText(), "0x81");
  EXPECT_EQ(w.Status(), "字符叠加命令成功：请查看通信数据记录以获得更多信息");

  area->setCurrentText("0xFE");
  // Replies to everything but the string command, so the clear succeeds and only the frame after
  // it fails.
  w.link.onWrite = [](ScriptedLink& l, std::span<const uint8_t> frame) {
    if ((frame[2] & 0x1F) != 0x08) Acknowledge(l, frame[2], 1);
  };
  w.Click("BtnUserLibTest");
  EXPECT_EQ(area->currentText(), "0xFE");
  EXPECT_EQ(w.Status(), "字符叠加命令失败：接收响应失败");
  // The controls that the clear set to the full screen stay that way although the string command
  // failed.
  EXPECT_TRUE(w.Find<QCheckBox>("CheckClearBack")->isChecked());
  EXPECT_EQ(w.Find<QLineEdit>("EditClearBottom")->text(), "511");
}

}  // namespace
