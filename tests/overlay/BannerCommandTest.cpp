/*
 * Sends the scrolling banner through a scripted link and checks the status, the log and the exact
 * bytes. Each test starts from the default fields of a Banner, changes a few, calls Send and reads
 * what the link recorded. A run checks the text rows and then the strip position, opens the port
 * once, sends the numbered paragraphs and ends with a control record. A refusal happens before the
 * port opens, and an unanswered frame ends the run early.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Acknowledgement.h"
#include "RecordingSinks.h"
#include "overlay/BannerCommand.h"

using namespace osd::overlay;

namespace {

using Bytes = std::vector<uint8_t>;

const QString kSucceeded = "广告条叠加命令成功：请查看通信数据记录以获得更多信息";
const QString kBadStrip = "广告条叠加命令失败：请输入合法的坐标数值";
// Takes the row number as shown to the user, counted from 1.
QString BadRow(int row) { return QString("广告条叠加命令失败：第%1个文本段长度不能为0或超过最大252字节").arg(row); }

// Payload number 0 marks the control record; paragraphs count from 1. Byte 6 is the count 15,
// followed later by left 10 (00 0A), right 566 (02 36) and distance 10 (0A). The bytes after 55 AA
// add up to 0x103, so the checksum is 03.
const Bytes kStartControlRecord = {0x55, 0xAA, 0x01, 0x0F, 0x00, 0x80, 0x0F, 0x01, 0x03, 0x14,
                                   0x00, 0x00, 0x0A, 0x02, 0x36, 0x0A, 0x00, 0x00, 0x00, 0x03};

struct Banner {
  BannerFields fields;
  ScriptedBench s;

  Banner() { AcknowledgeEveryFrame(s.link, 1); }
  bool Send() { return SendBanner(s.bench, fields); }
  const std::vector<Bytes>& sent() const { return s.link.writes; }
};

TEST(BannerCommand, StartValuesSendFifteenParagraphsThenTheControlRecordUnderOneHeading) {
  Banner b;
  ASSERT_TRUE(b.Send());
  ASSERT_EQ(b.sent().size(), 16u);
  // The text is GBK: four Chinese characters of two bytes and the digits 03 make 10, the 0x0A
  // after the paragraph number. The length byte before them is 12, as it also counts those two
  // bytes.
  EXPECT_EQ(b.sent()[2], (Bytes{0x55, 0xAA, 0x01, 0x0C, 0x03, 0x0A, 0xB5, 0xDA, 0x30, 0x33, 0xB6, 0xCE, 0xCE, 0xC4,
                                0xB1, 0xBE, 0x91}));
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(b.sent()[k - 1][4], k);
  EXPECT_EQ(b.sent().back(), kStartControlRecord);
  EXPECT_EQ(b.s.sinks.statuses, QStringList{kSucceeded});
  const QStringList& lines = b.s.sinks.lines;
  // A heading, a sent and a received line for each of the 16 records, and a closing blank line.
  ASSERT_EQ(lines.size(), 1 + 2 * 16 + 1);
  EXPECT_EQ(lines.first(), "【广告条叠加命令】");
  EXPECT_EQ(lines.last(), "");
  EXPECT_EQ(b.s.link.opened.size(), 1);
  EXPECT_FALSE(b.s.link.IsOpen());
}

TEST(BannerCommand, RowsAndStripAreCheckedBeforeThePortOpens) {
  // 126 x 2 = 252 bytes, exactly the longest row allowed.
  const QString chinese126 = QString(126, QChar(0x4E2D));  // 中: two bytes each
  struct Case {
    const char* name;
    std::function<void(BannerFields&)> change;
    QString status;
  };
  // The limit counts GBK bytes, not characters, so one more ASCII letter is already too much. All
  // rows are checked, even those that will not be sent. The strip needs left below right within 0
  // to 575 and a distance of at most 50, and a trailing space makes a number invalid.
  const Case cases[] = {
      {"row 7 emptied, though only 3 are sent",
       [](BannerFields& f) {
         f.paragraphs[6].clear();
         f.paragraphCount = 3;
       },
       BadRow(7)},
      {"row 15 emptied with no paragraphs sent",
       [](BannerFields& f) {
         f.paragraphs[14].clear();
         f.controlOnly = true;
       },
       BadRow(15)},
      {"126 Chinese characters", [&](BannerFields& f) { f.paragraphs[0] = chinese126; }, kSucceeded},
      {"127 Chinese characters", [&](BannerFields& f) { f.paragraphs[0] = chinese126 + QChar(0x4E2D); }, BadRow(1)},
      {"252 bytes and one ASCII", [&](BannerFields& f) { f.paragraphs[1] = chinese126 + "a"; }, BadRow(2)},
      {"a character GBK cannot encode",
       [](BannerFields& f) { f.paragraphs[4] = QString::fromUtf8("a😀"); },
       "广告条叠加命令失败：第5个文本段含有GBK无法编码的字符"},
      {"left 0, right 575",
       [](BannerFields& f) {
         f.left = "0";
         f.right = "575";
       },
       kSucceeded},
      {"left = right", [](BannerFields& f) { f.left = f.right = "300"; }, kBadStrip},
      {"right 576", [](BannerFields& f) { f.right = "576"; }, kBadStrip},
      {"left -1", [](BannerFields& f) { f.left = "-1"; }, kBadStrip},
      {"distance 50", [](BannerFields& f) { f.bottom = "50"; }, kSucceeded},
      {"distance 51", [](BannerFields& f) { f.bottom = "51"; }, kBadStrip},
      {"distance not a number", [](BannerFields& f) { f.bottom = "1 "; }, kBadStrip},
      {"an empty row before a bad strip", [](BannerFields& f) {
         // With two things wrong, the row is reported because rows are checked before the strip.
         f.paragraphs[9].clear();
         f.left = "x";
       },
       BadRow(10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Banner b;
    c.change(b.fields);
    EXPECT_EQ(b.Send(), c.status == kSucceeded);
    EXPECT_EQ(b.s.sinks.statuses, QStringList{c.status});
    if (c.status != kSucceeded) {
      EXPECT_TRUE(b.s.link.opened.isEmpty());
      // Not even the heading is logged for a refused run.
      EXPECT_TRUE(b.s.sinks.lines.isEmpty());
    }
  }
}

TEST(BannerCommand, ControlRecordFieldsAndWhatIsSent) {
  Banner b;
  // Each number is at an end of its range, and right is given in hexadecimal: 0x23F is 575.
  b.fields = {.size = 0, .font = 1, .colour = 7, .spacing = 15, .left = "0", .right = "0x23F", .bottom = "50",
              .speed = 7, .step = 7, .paragraphCount = 3, .align = true, .enabled = false};
  ASSERT_TRUE(b.Send());
  ASSERT_EQ(b.sent().size(), 4u);
  EXPECT_EQ(b.sent()[0][4], 1);
  EXPECT_EQ(b.sent()[2][4], 3);
  // 0x4F is align 0x40, font 0x08 and colour 7 with size 0. Distance 50 is 0x32.
  EXPECT_EQ(b.sent().back(), (Bytes{0x55, 0xAA, 0x01, 0x0F, 0x00, 0x00, 0x03, 0x07, 0x07, 0x4F, 0x0F, 0x00, 0x00,
                                    0x02, 0x3F, 0x32, 0x00, 0x00, 0x00, 0xF2}));

  Banner controlOnly;
  controlOnly.fields.controlOnly = true;
  ASSERT_TRUE(controlOnly.Send());
  // The record still announces 15 paragraphs although none were sent with it.
  EXPECT_EQ(controlOnly.sent(), std::vector<Bytes>{kStartControlRecord});
}

TEST(BannerCommand, TheFirstFailureEndsTheRunWithoutTheControlRecord) {
  Banner b;
  int frames = 0;
  b.s.link.onWrite = [&frames](ScriptedLink& l, std::span<const uint8_t> frame) {
    // The third frame gets no answer; the others are acknowledged with their own command code,
    // byte 2.
    if (++frames != 3) Acknowledge(l, frame[2], 1);
  };
  EXPECT_FALSE(b.Send());
  EXPECT_EQ(b.sent().size(), 3u);
  EXPECT_EQ(b.s.sinks.statuses, QStringList{"广告条叠加命令失败：接收响应失败"});
  EXPECT_EQ(b.s.sinks.lines.size(), 1 + 2 * 2 + 1 + 1);  // the third frame is sent, not answered
  EXPECT_EQ(b.s.sinks.lines.last(), "");
  EXPECT_FALSE(b.s.link.IsOpen());
}

}  // namespace
