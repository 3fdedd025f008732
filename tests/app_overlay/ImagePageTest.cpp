// The picture page's handlers read their controls, run the command and write
// what it found back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "Acknowledgement.h"
#include "BitmapFiles.h"
#include "WindowFixture.h"
#include "app/PreviewImage.h"
#include "data/BuiltInPictures.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Picture index's rows as the chip must get them: its strokes black, all
// else white, rows of five bytes, leftmost point in bit 0.
Bytes StrokeRows(int index) {
  const QImage picture = osd::data::BuiltInPicture(index).convertToFormat(QImage::Format_ARGB32);
  Bytes rows(5 * 40, 0);
  // Point x = 13 in row y = 2 sets bit 5, which is 0x20, in byte 5 * 2 + 1 = 11.
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (osd::app::IsStrokePoint(picture.pixel(x, y))) rows[5 * y + x / 8] |= 1 << (x % 8);
  return rows;
}

// setCurrentIndex emits currentIndexChanged but not activated, which Qt keeps for a choice by the
// user. Emitting it here runs the handlers connected to that signal.
void Choose(QComboBox* combo, int index) {
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

TEST(ImagePage, PictureAndCursorSendTheChosenPictureOnly) {
  WindowFixture f;
  AcknowledgeEveryFrame(f.link, 0);
  Choose(f.Find<QComboBox>("ComboImageSelect"), 2);  // "图片03"
  f.Find<QComboBox>("ComboImageColor")->setCurrentIndex(7);
  f.Find<QCheckBox>("CheckImageSize")->setChecked(true);
  f.Find<QPushButton>("BtnImageCmd")->click();
  ASSERT_EQ(f.link.writes.size(), 1u);
  const Bytes& picture = f.link.writes[0];
  // Eleven leading bytes, 40 rows of 5 and a checksum make 212. The length byte 0xCF is 207: the
  // 200 row bytes and the seven before them.
  ASSERT_EQ(picture.size(), 212u);
  EXPECT_EQ(Bytes(picture.begin(), picture.begin() + 11),
            (Bytes{0x55, 0xAA, 0x09, 0xCF, 0x17, 0x00, 0x0A, 0x00, 0x0A, 0x28, 0x28}));
  EXPECT_EQ(Bytes(picture.begin() + 11, picture.end() - 1), StrokeRows(2));
  EXPECT_EQ(f.Find<QLabel>("StatusLine")->text(), "图象叠加命令成功：请查看通信数据记录以获得更多信息");

  f.Find<QCheckBox>("CheckCursorEnable")->setChecked(false);
  f.Find<QCheckBox>("CheckCursorImage")->setChecked(false);
  f.Find<QLineEdit>("EditImageLeft")->setText("575");
  f.Find<QPushButton>("BtnCursorCmd")->click();
  ASSERT_EQ(f.link.writes.size(), 2u);
  // 575 is 0x023F and goes out high byte first as 0x02, 0x3F. The bytes from 0x07 onwards add up
  // to 0x66, the last byte.
  EXPECT_EQ(f.link.writes[1], (Bytes{0x55, 0xAA, 0x07, 0x0D, 0x00, 0x00, 0x07, 0x00, 0x00, 0x02, 0x3F, 0x00, 0x0A, 0x00,
                                     0x00, 0x00, 0x00, 0x66}));

  f.Find<QLineEdit>("EditImageTop")->setText("512");
  f.Find<QPushButton>("BtnCursorCmd")->click();
  // The top value 512 is refused before sending, so the count stays at 2.
  EXPECT_EQ(f.link.writes.size(), 2u);
  EXPECT_EQ(f.Find<QLabel>("StatusLine")->text(), "光标叠加命令失败：请输入合法的坐标数值");
}

// Both pointers are set after the base class has built the window. Frame names count from 1 and
// rows from 0, so FramePath(2) belongs to row 1.
struct FramePage : WindowFixture {
  QTreeWidget* list = Find<QTreeWidget>("ListAviImage");
  QComboBox* colour = Find<QComboBox>("ComboFrameColor");

  QString FramePath(int k) const { return folder.filePath(QString("动画/%1.bmp").arg(k)); }
  void Select(int row) { list->setCurrentItem(list->topLevelItem(row)); }
};

TEST(ImagePage, SelectingAFrameShowsItsSizeAndLetsItsColourChange) {
  FramePage f;
  // Row 1 gets a file and row 0 does not, so both outcomes of a selection are covered.
  ASSERT_TRUE(WriteFileBytes(f.FramePath(2), BitmapBytes({.width = 24, .height = 20})));
  EXPECT_EQ(f.list->topLevelItem(0)->text(0), "\\\\动画\\\\1.bmp");
  EXPECT_FALSE(f.colour->isEnabled());

  f.Select(1);
  EXPECT_EQ(f.Find<QLineEdit>("EditAviWidth")->text(), "24");
  EXPECT_EQ(f.Find<QLineEdit>("EditAviHeight")->text(), "20");
  EXPECT_TRUE(f.colour->isEnabled());
  EXPECT_EQ(f.colour->currentText(), "前景色");
  Choose(f.colour, 2);
  EXPECT_EQ(f.list->topLevelItem(1)->text(1), "前景色加背景边");

  f.Select(0);  // no file: a message box, the edits keep their texts
  EXPECT_EQ(f.desktop.messages, QStringList{"帧图象文件异常：打开文件失败，请检查文件是否存在或被其他软件使用！"});
  EXPECT_FALSE(f.colour->isEnabled());
  EXPECT_EQ(f.Find<QLineEdit>("EditAviWidth")->text(), "24");

  // clearSelection() leaves the current item in place, so the colour choice must follow the
  // selection; otherwise row 0 could take colour 5.
  f.list->clearSelection();
  EXPECT_FALSE(f.colour->isEnabled());
  Choose(f.colour, 5);
  for (int row = 0; row < 7; ++row) EXPECT_NE(f.list->topLevelItem(row)->text(1), "背景色加前景底") << row;
  // Coming back loads the row's own colour into the combo box, replacing the 5 chosen while
  // nothing was selected.
  f.Select(1);
  EXPECT_EQ(f.colour->currentText(), "前景色加背景边");
}

TEST(ImagePage, TheAnimationButtonSendsTheRowsWithTheirColours) {
  FramePage f;
  AcknowledgeEveryFrame(f.link, 0);
  for (int k = 1; k <= 3; ++k) ASSERT_TRUE(WriteFileBytes(f.FramePath(k), BitmapBytes({.width = 8, .height = 8})));
  f.Select(1);
  Choose(f.colour, 6);
  Choose(f.Find<QComboBox>("ComboAviFrame"), 2);  // "3"
  f.Find<QPushButton>("BtnAviCmd")->click();
  EXPECT_EQ(f.Find<QLabel>("StatusLine")->text(), "动画叠加命令成功：请查看通信数据记录以获得更多信息");
  // The three frames go out as one write each, and the fourth write is the closing command.
  ASSERT_EQ(f.link.writes.size(), 4u);
  // Byte 5 carries the row's colour: 0 for the untouched first row, 6 for the second.
  EXPECT_EQ(f.link.writes[0][5], 0);
  EXPECT_EQ(f.link.writes[1][5], 6);
  // The third payload byte is the frame count 3, and 0x08, 0x08 is the frame size. The sum from
  // 0x06 onwards is 0xBA.
  EXPECT_EQ(f.link.writes[3],
            (Bytes{0x55, 0xAA, 0x06, 0x0B, 0x00, 0x80, 0x03, 0x00, 0x02, 0x00, 0x0A, 0x00, 0x0A, 0x08, 0x08, 0xBA}));
}

}  // namespace
