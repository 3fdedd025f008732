// The handlers read their controls, run the command and write the result back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "FormFixture.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::app;

namespace {

using Bytes = std::vector<uint8_t>;

// Replies with the frame's own command code, one data byte of 0 and a checksum. The checksum adds
// code, length and data, so code 0x02 gets 0x02 + 1 + 0 = 0x03. The frame must have at least three
// bytes.
void Acknowledge(ScriptedLink& link, std::span<const uint8_t> frame) {
  const uint8_t code = frame[2];
  link.Incoming({0x55, 0xAA, code, 0x01, 0x00, static_cast<uint8_t>(code + 1)});
}

// A second search with no chip answering must leave the first result selected and add nothing to
// the communication record.
TEST(Form1Chip, SearchSelectsPortRateAndMemoryOnlyWhenFound) {
  FormFixture f;
  f.link.onWrite = [](ScriptedLink& l, std::span<const uint8_t> w) {
    // The chip answers a lone 0x5A only on COM4 at 57600, so the search has to reach that very
    // pair. The reply 0xAD is what selects the memory entry checked below.
    if (w.size() == 1 && w[0] == 0x5A && l.opened.back().startsWith("COM4@") && l.rate() == 57600)
      l.Incoming({0xAD});
  };
  const QString record = f.form->MemoProtocol->toPlainText();
  f.form->BtnSearchCmd->click();
  EXPECT_EQ(f.form->UartPort->currentText(), "COM4");
  EXPECT_EQ(f.form->UartBaud->currentText(), "57600");
  EXPECT_EQ(f.form->ComboType->currentText(), "外部4M字节");
  EXPECT_EQ(f.form->StatusLine->text(), "搜索成功：产品型号、串口号和通信速率已自动匹配");
  EXPECT_FALSE(f.desktop.busy);

  f.link.onWrite = nullptr;
  f.form->BtnSearchCmd->click();
  EXPECT_EQ(f.form->UartPort->currentText(), "COM4");
  EXPECT_EQ(f.form->UartBaud->currentText(), "57600");
  EXPECT_EQ(f.form->ComboType->currentText(), "外部4M字节");
  EXPECT_EQ(f.form->StatusLine->text(), "搜索失败：请检查产品是否正确连接到计算机串口");
  EXPECT_EQ(f.form->MemoProtocol->toPlainText(), record);
}

TEST(Form1Chip, DefaultsFillTheFieldsAndTheParameterCommandReadsThem) {
  FormFixture f;
  f.link.onWrite = Acknowledge;
  // Unticked first, so the tick seen below must come from the defaults button.
  f.form->CheckResp->setChecked(false);
  f.form->BtnConfigNtsc->click();
  EXPECT_EQ(f.form->EditRowOffsetEx->text(), "1");
  EXPECT_EQ(f.form->EditRowOffsetIn->text(), "1");
  EXPECT_TRUE(f.form->CheckResp->isChecked());
  EXPECT_EQ(f.form->StatusLine->text(), "NTSC缺省参数设置成功");

  f.form->CheckEnable->setChecked(false);
  f.form->EditColumnOffsetIn->setText("15");
  f.form->BtnConfigCmd->click();
  // Column offset 15 is the F of 0xF8, and the two row offsets of 1 form 0x11. The checksum is the
  // low byte of 0x02 + 0x03 + 0x40 + 0x11 + 0xF8 = 0x14E, so 0x4E.
  EXPECT_EQ(f.link.written, (Bytes{0x55, 0xAA, 0x02, 0x03, 0x40, 0x11, 0xF8, 0x4E}));
  EXPECT_EQ(f.form->StatusLine->text(), "参数设置命令成功：请查看通信数据记录以获得更多信息");

  f.form->BtnConfigPal->click();
  EXPECT_EQ(f.form->EditRowOffsetEx->text(), "8");
  EXPECT_EQ(f.form->EditColumnOffsetIn->text(), "8");
  EXPECT_TRUE(f.form->CheckEnable->isChecked());
}

TEST(Form1Chip, VersionControlAndClockUseTheChosenPort) {
  FormFixture f;
  f.form->UartPort->setCurrentIndex(4);
  f.form->UartBaud->setCurrentIndex(4);
  // The reply is 24 bytes: a length of 6, six characters, then zeros. It is queued before the
  // click because no onWrite handler is set yet to answer.
  Bytes reply(24, 0);
  reply[0] = 6;
  std::copy_n("V2.0.1", 6, reply.begin() + 1);
  f.link.Incoming(reply);
  f.form->BtnVersion->click();
  EXPECT_EQ(f.form->EditVersion->text(), "V2.0.1");
  EXPECT_EQ(f.link.opened.back(), "COM5@115200");

  f.link.refuseOpen = true;
  f.form->BtnVersion->click();
  EXPECT_EQ(f.form->EditVersion->text(), "V2.0.1");
  EXPECT_EQ(f.form->StatusLine->text(), "通信失败：请检查串口是否存在或被其他程序占用");

  f.link.refuseOpen = false;
  f.link.onWrite = Acknowledge;
  f.form->BtnControlCmdClick();  // its button is hidden
  EXPECT_EQ(f.link.writes.back(), (Bytes{0x55, 0xAA, 0x01, 0x01, 0x00, 0x02}));
  f.form->BtnSetTimeCmd->click();
  // Eleven bytes leave six for data, after two header bytes, code, length and checksum.
  EXPECT_EQ(f.link.writes.back().size(), 11u);
  EXPECT_EQ(f.link.writes.back()[2], 0x03);
  EXPECT_EQ(f.form->StatusLine->text(), "日期时间设置命令成功：请查看通信数据记录以获得更多信息");
}

}  // namespace
