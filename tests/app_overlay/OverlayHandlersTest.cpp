// The overlay handlers read every control they name and send its frame.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "Acknowledgement.h"
#include "WindowFixture.h"
#include "app/ControlPage.h"

using namespace osd::app;

namespace {

using Bytes = std::vector<uint8_t>;

// The window on a scripted link whose chip acknowledges every frame.
struct Window : WindowFixture {
  // The base class has already built the link when this body runs, so the chip answers from the
  // first click on.
  Window() { AcknowledgeEveryFrame(link, 1); }
};

// The frame is 55 AA, command code, payload length, payload, then a checksum: the low byte of the
// sum of everything after 55 AA, here 0x385, sent as 85. In 7F, size 3 sits at bits 4-5, font 1 at
// bit 3 and colour 7 in the low three bits. 49 is row 4 in the high half and column 9 in the low
// half. Corners are two bytes each, high byte first, so 300 becomes 01 2C, and the text goes out
// as GBK, with 中 as D6 D0.
TEST(OverlayHandlers, StringCommandReadsTextCornersAttributesAndSpacing) {
  Window w;
  w.Type("EditString", "中A");
  w.Type("EditStringLeft", "1");
  w.Type("EditStringTop", "2");
  w.Type("EditStringRight", "300");
  w.Type("EditStringBottom", "400");
  w.Choose("ComboStringSize", 3);
  w.Choose("ComboStringFont", 1);
  w.Choose("ComboStringColor", 7);
  w.Tick("CheckStringEnter", false);
  w.Find<QScrollBar>("ScrollStringColumn")->setValue(9);
  w.Find<QScrollBar>("ScrollStringRow")->setValue(4);
  w.Click("BtnStringCmd");
  EXPECT_EQ(w.link.written, (Bytes{0x55, 0xAA, 0x08, 0x0D, 0x7F, 0x49, 0x00, 0x01, 0x00, 0x02, 0x01, 0x2C, 0x01, 0x90,
                                   0xD6, 0xD0, 0x41, 0x85}));
  EXPECT_EQ(w.Status(), "字符叠加命令成功：请查看通信数据记录以获得更多信息");

  // The link keeps appending to this buffer, so it must be emptied before it can show that the
  // refused click wrote nothing.
  w.link.written.clear();
  w.Type("EditString", "");
  w.Click("BtnStringCmd");
  EXPECT_EQ(w.Status(), "字符叠加命令失败：待叠加字符串不能为空");
  EXPECT_TRUE(w.link.written.empty());
  EXPECT_EQ(w.Find<QLineEdit>("EditStringRight")->text(), "300");
}

TEST(OverlayHandlers, FillPresetThenAreaCommandSendsTheFillFlags) {
  Window w;
  w.Click("BtnFillSet");
  w.Click("BtnClearCmd");
  // The flag byte 30 joins the two fill bits, 10 for front and 20 for back, with both clear bits
  // off.
  EXPECT_EQ(w.link.written,
            (Bytes{0x55, 0xAA, 0x0A, 0x09, 0x30, 0x00, 0x00, 0x00, 0x00, 0x02, 0x3F, 0x01, 0xFF, 0x84}));
  EXPECT_EQ(w.Status(), "清除显示命令成功：请查看通信数据记录以获得更多信息");
}

// The clear turns on its own two boxes, which gives 03, and adds 20 if the back fill box was
// ticked. That one bit also moves the checksum from 57 to 77.
TEST(OverlayHandlers, ClearingTheWholeScreenSendsOneClearAndKeepsTheControls) {
  struct Case {
    bool fillBack;
    Bytes frame;
  };
  const Case cases[] = {
      {false, {0x55, 0xAA, 0x0A, 0x09, 0x03, 0x00, 0x00, 0x00, 0x00, 0x02, 0x3F, 0x01, 0xFF, 0x57}},
      // The fill boxes stay as the user left them.
      {true, {0x55, 0xAA, 0x0A, 0x09, 0x23, 0x00, 0x00, 0x00, 0x00, 0x02, 0x3F, 0x01, 0xFF, 0x77}},
  };
  for (const Case& c : cases) {
    // A new window for each case keeps boxes, corners and recorded frames from carrying over into
    // the next one.
    Window w;
    for (const char* box : {"CheckClearFront", "CheckClearBack", "CheckFillFront"}) w.Tick(box, false);
    w.Tick("CheckFillBack", c.fillBack);
    // The 7s differ from the full-screen corners, so the values checked below can only have been
    // put there by the clear itself.
    for (const char* edit : {"EditClearLeft", "EditClearTop", "EditClearRight", "EditClearBottom"}) w.Type(edit, "7");
    w.Find<ControlPage>("TabControl")->ClearWholeScreen();
    EXPECT_EQ(w.link.writes, std::vector<Bytes>{c.frame});
    EXPECT_TRUE(w.Find<QCheckBox>("CheckClearFront")->isChecked());
    EXPECT_TRUE(w.Find<QCheckBox>("CheckClearBack")->isChecked());
    EXPECT_FALSE(w.Find<QCheckBox>("CheckFillFront")->isChecked());
    EXPECT_EQ(w.Find<QCheckBox>("CheckFillBack")->isChecked(), c.fillBack);
    EXPECT_EQ(w.Find<QLineEdit>("EditClearLeft")->text(), "0");
    EXPECT_EQ(w.Find<QLineEdit>("EditClearTop")->text(), "0");
    EXPECT_EQ(w.Find<QLineEdit>("EditClearRight")->text(), "575");
    EXPECT_EQ(w.Find<QLineEdit>("EditClearBottom")->text(), "511");
  }
}

TEST(OverlayHandlers, LineCommandReadsStartLengthWidthDirectionAndColour) {
  Window w;
  w.Type("EditLineLeft", "5");
  w.Type("EditLineTop", "6");
  w.Type("EditLineLength", "999");
  w.Choose("ComboLineWidth", 62);
  w.Choose("ComboLineMode", 1);
  w.Choose("ComboLineColor", 1);
  w.Click("BtnLineCmd");
  // FF packs three choices in one byte: width entry 62 is sent as 63 in the low six bits, and
  // direction and colour fill the top two. Length 999 follows as 03 E7.
  EXPECT_EQ(w.link.written, (Bytes{0x55, 0xAA, 0x0B, 0x07, 0xFF, 0x00, 0x05, 0x00, 0x06, 0x03, 0xE7, 0x06}));
  EXPECT_EQ(w.Status(), "直线绘制命令成功：请查看通信数据记录以获得更多信息");
}

TEST(OverlayHandlers, CircleCommandReadsCentreRadiusOperationWidthAndColour) {
  Window w;
  w.Type("EditCircleLeft", "100");
  w.Type("EditCircleTop", "200");
  // This picks the radius by its text rather than by its position in the list. 255 is the largest
  // value the single radius byte can hold.
  w.Find<QComboBox>("ComboCircleRadius")->setCurrentText("255");
  w.Choose("ComboCircleMode", 3);
  w.Choose("ComboCircleWidth", 3);
  w.Choose("ComboCircleColor", 1);
  w.Click("BtnCircleCmd");
  EXPECT_EQ(w.link.written, (Bytes{0x55, 0xAA, 0x05, 0x06, 0xC7, 0x00, 0x64, 0x00, 0xC8, 0xFF, 0xFD}));
  EXPECT_EQ(w.Status(), "圆形叠加命令成功：请查看通信数据记录以获得更多信息");
}

TEST(OverlayHandlers, DmaCommandReadsAddressDataModeColourAndRunPattern) {
  Window w;
  w.Type("EditDmaAddr", "0x10");
  w.Type("EditDmaData", "ff00AA");
  w.Choose("ComboDmaMode", 2);
  w.Choose("ComboDmaColor", 1);
  w.Find<QComboBox>("ComboDmaContinue")->setCurrentText("52");
  w.Find<QComboBox>("ComboDmaBreak")->setCurrentText("20");
  w.Click("BtnDmaCmd");
  // The address accepts a 0x prefix and is sent as two bytes, while the data is read as plain hex
  // digits in either case. The run pattern 52 and 20 becomes 34 and 14.
  EXPECT_EQ(w.link.written, (Bytes{0x55, 0xAA, 0x0C, 0x08, 0x81, 0x34, 0x14, 0x00, 0x10, 0xFF, 0x00, 0xAA, 0x96}));
  EXPECT_EQ(w.Status(), "DMA访问命令成功");

  w.link.written.clear();
  // One more than two address bytes can carry, so the command is refused before a frame is
  // written.
  w.Type("EditDmaAddr", "65536");
  w.Click("BtnDmaCmd");
  EXPECT_EQ(w.Status(), "DMA访问命令失败：请输入合法的地址和合适长度的数值");
  EXPECT_TRUE(w.link.written.empty());
}

}  // namespace
