/*
 * Checks the exchange shared by the commands: heading, sent frame, received frame and blank line
 * in the log, one status, and a closed port at the end. RunCommand does the whole sequence for one
 * frame. A Transaction object held by the test allows several frames under one heading, or direct
 * calls to ExchangeFrame, which tell the kind of failure. The CommandStyle decides on waiting
 * time, payload test and what is logged.
 */
#include <gtest/gtest.h>

#include "Acknowledgement.h"
#include "RecordingSinks.h"
#include "command/Transaction.h"

using namespace osd::link;
using namespace osd::command;

namespace {

const QString kOk = QStringLiteral("参数设置命令成功：请查看通信数据记录以获得更多信息");

// The tests change single fields of this style, so whatever is not set here keeps the default of
// CommandStyle.
CommandStyle Style() {
  CommandStyle style;
  style.operation = QStringLiteral("参数设置命令");
  return style;
}

TEST(Transaction, ASuccessRecordsHeadingFramesAndBlankLine) {
  ScriptedBench s;
  s.link.onWrite = [](ScriptedLink& l, std::span<const uint8_t>) { Acknowledge(l, 0x02, 1); };
  const uint8_t payload[] = {0x00, 0x10, 0x00, 0x20};
  EXPECT_TRUE(RunCommand(s.bench, Style(), 0x02, payload));
  EXPECT_EQ(s.sinks.statuses, QStringList{kOk});
  EXPECT_EQ(s.sinks.lines,
            (QStringList{"【参数设置命令】", "发送：55 AA 02 04 00 10 00 20 36 ", "接收：55 AA 02 01 01 04 ", ""}));
  EXPECT_EQ(s.link.opened, QStringList{"COM1@9600"});
  EXPECT_EQ(s.link.closes, 1);
}

TEST(Transaction, FailuresGiveOneMessageAndCloseThePort) {
  struct Case {
    const char* name;
    std::function<void(ScriptedLink&)> arrange;
    QString status;
    QStringList lines;
  };
  const QString sent = "发送：55 AA 02 00 02 ";
  // The sent line appears only where the whole frame was written; the blank line follows in each
  // case in which the heading was logged.
  const Case cases[] = {
      {"port missing",
       [](ScriptedLink& l) { l.refuseOpen = true; },
       "通信失败：请检查串口是否存在或被其他程序占用",
       {}},
      {"short write",
       [](ScriptedLink& l) { l.writeLimit = 2; },
       "参数设置命令失败：发送命令失败",
       {"【参数设置命令】", ""}},
      {"no reply", [](ScriptedLink&) {}, "参数设置命令失败：接收响应失败", {"【参数设置命令】", sent, ""}},
      {"wrong code",
       [](ScriptedLink& l) { l.onWrite = [](ScriptedLink& x, auto) { Acknowledge(x, 0x03, 1); }; },
       "参数设置命令失败：接收响应失败",
       {"【参数设置命令】", sent, ""}},
      {"7-byte reply",
       [](ScriptedLink& l) {
         // Code and checksum are right here (02 + 02 + 01 + 01 = 06), but the reply has two
         // payload bytes where an acknowledgement has one.
         l.onWrite = [](ScriptedLink& x, auto) { x.Incoming({0x55, 0xAA, 0x02, 0x02, 0x01, 0x01, 0x06}); };
       },
       "参数设置命令失败：接收响应失败",
       {"【参数设置命令】", sent, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedBench s;
    c.arrange(s.link);
    EXPECT_FALSE(RunCommand(s.bench, Style(), 0x02, {}));
    EXPECT_EQ(s.sinks.statuses, QStringList{c.status});
    EXPECT_EQ(s.sinks.lines, c.lines);
    EXPECT_FALSE(s.link.IsOpen());
  }
}

TEST(Transaction, APortFailureIsExplainedByWhatTheLinkReports) {
  ScriptedBench s;
  s.link.refuseOpen = true;
  // The status stays the general one; the details the link reports go into the separate
  // explanation.
  s.link.refusal = {OpenFailure::Reason::InUse, "/dev/ttyUSB0"};
  EXPECT_FALSE(RunCommand(s.bench, Style(), 0x02, {}));
  EXPECT_EQ(s.sinks.statuses, QStringList{"通信失败：请检查串口是否存在或被其他程序占用"});
  EXPECT_EQ(s.sinks.explanation, "串口COM1（/dev/ttyUSB0）正被其他程序占用：请关闭使用它的程序后再试");
}

TEST(Transaction, ALongWaitKeepsTheWindowPainted) {
  ScriptedBench s;
  s.link.onWrite = [](ScriptedLink& l, auto) {
    // Each of the 30 silent reads must lead to one repaint. All of them have to fit into the first
    // wait, or the exchange would give up before the acknowledgement arrives.
    l.Silence(30);
    Acknowledge(l, 0x0D, 1);
  };
  CommandStyle style = Style();
  style.firstWaitMs = 5000;
  // The Transaction stays alive for the whole test, so both exchanges below run within it and the
  // refused one does not end it.
  Transaction t(s.bench, style);
  EXPECT_EQ(ExchangeFrame(s.bench, style, 0x0D, {}), Exchanged::Accepted);
  EXPECT_EQ(s.desktop.paints, 30);
}

TEST(Transaction, PayloadTestRefusesAnAcknowledgementOfZero) {
  ScriptedBench s;
  s.link.onWrite = [](ScriptedLink& l, auto) { Acknowledge(l, 0x0E, 0); };
  CommandStyle style = Style();
  style.payloadMustBeOne = true;
  Transaction t(s.bench, style);
  EXPECT_EQ(ExchangeFrame(s.bench, style, 0x0E, {}), Exchanged::NoReply);
  s.link.onWrite = [](ScriptedLink& l, auto) { Acknowledge(l, 0x0E, 1); };
  EXPECT_EQ(ExchangeFrame(s.bench, style, 0x0E, {}), Exchanged::Accepted);
}

TEST(Transaction, SeveralFramesUnderOneHeadingAndUnrecordedFrames) {
  ScriptedBench s;
  AcknowledgeEveryFrame(s.link, 1);
  {
    // The inner block ends the Transaction before the lines are counted, so the closing blank line
    // is included.
    Transaction t(s.bench, Style());
    ASSERT_TRUE(t.Exchange(0x06, std::vector<uint8_t>{1}));
    ASSERT_TRUE(t.Exchange(0x06, std::vector<uint8_t>{2}));
    t.Succeed();
  }
  EXPECT_EQ(s.sinks.lines.size(), 6);  // heading, 2 × (sent, received), blank
  EXPECT_EQ(s.sinks.lines.front(), "【参数设置命令】");
  EXPECT_EQ(s.sinks.lines.back(), "");

  s.sinks.lines.clear();
  CommandStyle quiet = Style();
  quiet.recordHeading = false;
  quiet.recordFrames = false;
  // The largest frame in these tests: 394 payload bytes plus two lead bytes, code, length and
  // checksum make 399.
  EXPECT_TRUE(RunCommand(s.bench, quiet, 0x08, std::vector<uint8_t>(394)));
  EXPECT_EQ(s.sinks.lines, QStringList{""});
  EXPECT_EQ(s.link.writes.back().size(), 399u);
}

TEST(LogLine, PrefixThenUpperCaseHexEachFollowedByABlank) {
  const uint8_t bytes[] = {0x55, 0xAA, 0x0F};
  EXPECT_EQ(FormatLogLine("发送：", 3, bytes), "发送：55 AA 0F ");
  // A count of 0 or below gives the prefix alone, and the bytes are not read.
  EXPECT_EQ(FormatLogLine("", 0, bytes), "");
  EXPECT_EQ(FormatLogLine("【通信数据记录】", -1, bytes), "【通信数据记录】");
}

}  // namespace
