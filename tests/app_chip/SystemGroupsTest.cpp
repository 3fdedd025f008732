// The handlers read their controls, run the command and write the result back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "Acknowledgement.h"
#include "WindowFixture.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::app;

namespace {

using Bytes = std::vector<uint8_t>;

// Both searches run on one window: the first finds the chip, the second gets no answer. Failure
// must change the status line but leave port, rate and memory as the first search set them.
TEST(SystemGroups, SearchSelectsPortRateAndMemoryOnlyWhenFound) {
  WindowFixture f;
  f.link.onWrite = [](ScriptedLink& l, std::span<const uint8_t> w) {
    // Reading opened.back() relies on a port having been opened before the write. Silence on other
    // pairs makes the search go on until COM4 at 57600 answers.
    if (w.size() == 1 && w[0] == 0x5A && l.opened.back().startsWith("COM4@") && l.rate() == 57600) l.Incoming({0xAD});
  };
  // Taken before the first search and compared after the second, so neither may write to the
  // communication record.
  const QString record = f.Find<QPlainTextEdit>("MemoProtocol")->toPlainText();
  f.Find<QPushButton>("BtnSearchCmd")->click();
  EXPECT_EQ(f.Find<QComboBox>("UartPort")->currentText(), "COM4");
  EXPECT_EQ(f.Find<QComboBox>("UartBaud")->currentText(), "57600");
  EXPECT_EQ(f.Find<QComboBox>("ComboType")->currentText(), "外部4M字节");
  EXPECT_EQ(f.Find<QLabel>("StatusLine")->text(), "搜索成功：产品型号、串口号和通信速率已自动匹配");
  EXPECT_FALSE(f.desktop.busy);

  f.link.onWrite = nullptr;
  f.Find<QPushButton>("BtnSearchCmd")->click();
  EXPECT_EQ(f.Find<QComboBox>("UartPort")->currentText(), "COM4");
  EXPECT_EQ(f.Find<QComboBox>("UartBaud")->currentText(), "57600");
  EXPECT_EQ(f.Find<QComboBox>("ComboType")->currentText(), "外部4M字节");
  EXPECT_EQ(f.Find<QLabel>("StatusLine")->text(), "搜索失败：请检查产品是否正确连接到计算机串口");
  EXPECT_EQ(f.Find<QPlainTextEdit>("MemoProtocol")->toPlainText(), record);
}

// The default buttons set the controls, and the parameter command reads the controls as they
// stand, so values edited in between must reach the frame.
TEST(SystemGroups, DefaultsFillTheFieldsAndTheParameterCommandReadsThem) {
  WindowFixture f;
  AcknowledgeEveryFrame(f.link, 0);
  f.Find<QCheckBox>("CheckResp")->setChecked(false);
  f.Find<QPushButton>("BtnConfigNtsc")->click();
  EXPECT_EQ(f.Find<QLineEdit>("EditRowOffsetEx")->text(), "1");
  EXPECT_EQ(f.Find<QLineEdit>("EditRowOffsetIn")->text(), "1");
  EXPECT_TRUE(f.Find<QCheckBox>("CheckResp")->isChecked());
  EXPECT_EQ(f.Find<QLabel>("StatusLine")->text(), "NTSC缺省参数设置成功");

  f.Find<QCheckBox>("CheckEnable")->setChecked(false);
  f.Find<QLineEdit>("EditColumnOffsetIn")->setText("15");
  f.Find<QPushButton>("BtnConfigCmd")->click();
  // The length byte 0x03 covers 0x40, 0x11 and 0xF8. The typed offset 15 gives the F in 0xF8, and
  // 0x4E is the low byte of the sum 0x14E taken from 0x02 onwards.
  EXPECT_EQ(f.link.written, (Bytes{0x55, 0xAA, 0x02, 0x03, 0x40, 0x11, 0xF8, 0x4E}));
  EXPECT_EQ(f.Find<QLabel>("StatusLine")->text(), "参数设置命令成功：请查看通信数据记录以获得更多信息");

  // PAL must replace the typed 15 and tick the cleared box again.
  f.Find<QPushButton>("BtnConfigPal")->click();
  EXPECT_EQ(f.Find<QLineEdit>("EditRowOffsetEx")->text(), "8");
  EXPECT_EQ(f.Find<QLineEdit>("EditColumnOffsetIn")->text(), "8");
  EXPECT_TRUE(f.Find<QCheckBox>("CheckEnable")->isChecked());
}

TEST(SystemGroups, VersionControlAndClockUseTheChosenPort) {
  WindowFixture f;
  // Indexes count from 0, so 4 is COM5, and 4 in the rate list is 115200.
  f.Find<QComboBox>("UartPort")->setCurrentIndex(4);
  f.Find<QComboBox>("UartBaud")->setCurrentIndex(4);
  Bytes reply(24, 0);
  // The first byte gives the text length; the zeros after the six characters must not reach the
  // edit.
  reply[0] = 6;
  std::copy_n("V2.0.1", 6, reply.begin() + 1);
  f.link.Incoming(reply);
  f.Find<QPushButton>("BtnVersion")->click();
  EXPECT_EQ(f.Find<QLineEdit>("EditVersion")->text(), "V2.0.1");
  EXPECT_EQ(f.link.opened.back(), "COM5@115200");

  f.link.refuseOpen = true;
  // The reason and the device path feed the tooltip, while the status line keeps its general
  // wording.
  f.link.refusal = {osd::link::OpenFailure::Reason::InUse, "/dev/ttyCOM5"};
  f.Find<QPushButton>("BtnVersion")->click();
  EXPECT_EQ(f.Find<QLineEdit>("EditVersion")->text(), "V2.0.1");
  EXPECT_EQ(f.Find<QLabel>("StatusLine")->text(), "通信失败：请检查串口是否存在或被其他程序占用");
  EXPECT_EQ(f.Find<QLabel>("StatusLine")->toolTip(),
            "串口COM5（/dev/ttyCOM5）正被其他程序占用：请关闭使用它的程序后再试");

  f.link.refuseOpen = false;
  AcknowledgeEveryFrame(f.link, 0);
  f.Find<QPushButton>("BtnControlCmd")->click();  // a hidden button still runs its handler
  // Code 0x01, length 0x01 and data 0x00 add up to the checksum 0x02.
  EXPECT_EQ(f.link.writes.back(), (Bytes{0x55, 0xAA, 0x01, 0x01, 0x00, 0x02}));
  f.Find<QPushButton>("BtnSetTimeCmd")->click();
  EXPECT_EQ(f.link.writes.back().size(), 11u);
  EXPECT_EQ(f.link.writes.back()[2], 0x03);
  EXPECT_EQ(f.Find<QLabel>("StatusLine")->text(), "日期时间设置命令成功：请查看通信数据记录以获得更多信息");
  EXPECT_EQ(f.Find<QLabel>("StatusLine")->toolTip(), "");  // the next outcome drops the explanation
}

}  // namespace
