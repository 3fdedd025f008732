/*
 * Runs the control, parameter and clock commands on a scripted link and checks both the bytes
 * written and the texts shown to the user. The table-driven tests store a command as a callable
 * taking the bench, so one loop body can drive commands with different arguments. Each loop pass
 * builds its own ScriptedBench, so written bytes, statuses and log lines do not carry over from
 * one case to the next. Acknowledgements and faults must be arranged on the link before the
 * command runs, since the scripted reply is triggered by the write.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Acknowledgement.h"
#include "RecordingSinks.h"
#include "chip/ClockCommand.h"
#include "chip/ControlCommand.h"
#include "chip/DisplayParameters.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::chip;

namespace {

using Bytes = std::vector<uint8_t>;
using Command = std::function<bool(ScriptedBench&)>;

// A payload byte of the acknowledgement that these commands ignore.
constexpr uint8_t kIgnored = 0x37;

// The success text differs between commands only in the operation name in front, so the cases pass
// just that name.
QString Succeeded(const QString& operation) { return operation + "成功：请查看通信数据记录以获得更多信息"; }

// Both flags are fixed to true, which leaves the four offset texts as the only thing that can make
// a case fail.
ParameterFields Offsets(const char* rowEx, const char* columnEx, const char* rowIn, const char* columnIn) {
  return {rowEx, columnEx, rowIn, columnIn, true, true};
}

// The milliseconds serve the case at 23:59:58.900, whose seconds byte must stay 3A (58): the
// fraction is dropped, not rounded up.
QDateTime At(int year, int month, int day, int hour, int minute, int second, int ms = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second, ms));
}

TEST(ChipCommands, SendTheirFramesAndReportSuccess) {
  struct Case {
    const char* name;
    Command run;
    Bytes frame;
    QStringList statuses;
  };
  // A frame is 55 AA, the code, the payload length, the payload and the low byte of the sum of
  // everything after 55 AA. For PAL, 02 + 03 + C0 + 88 + 88 = 1D5, so it ends in D5. The first
  // parameter byte holds the two flags in bits 7 and 6. The next holds the inner row offset above
  // the outer one, the last the columns likewise: "1", "0x2", "15", " $4" become F1 and 42.
  const Case cases[] = {
      {"communication test", [](ScriptedBench& s) { return SendControlCommand(s.bench, {0}); },
       {0x55, 0xAA, 0x01, 0x01, 0x00, 0x02}, {Succeeded("系统控制命令")}},
      {"after PAL defaults", [](ScriptedBench& s) { return SendParameters(s.bench, PalDefaults(s.sinks)); },
       {0x55, 0xAA, 0x02, 0x03, 0xC0, 0x88, 0x88, 0xD5}, {"PAL缺省参数设置成功", Succeeded("参数设置命令")}},
      {"after NTSC defaults", [](ScriptedBench& s) { return SendParameters(s.bench, NtscDefaults(s.sinks)); },
       {0x55, 0xAA, 0x02, 0x03, 0xC0, 0x11, 0x88, 0x5E}, {"NTSC缺省参数设置成功", Succeeded("参数设置命令")}},
      {"all zero, unchecked",
       [](ScriptedBench& s) { return SendParameters(s.bench, {"0", "0", "0", "0", false, false}); },
       {0x55, 0xAA, 0x02, 0x03, 0x00, 0x00, 0x00, 0x05}, {Succeeded("参数设置命令")}},
      {"each nibble its own field, 15 accepted",
       [](ScriptedBench& s) { return SendParameters(s.bench, {"1", "0x2", "15", " $4", true, false}); },
       {0x55, 0xAA, 0x02, 0x03, 0x80, 0xF1, 0x42, 0xB8}, {Succeeded("参数设置命令")}},
      {"clock", [](ScriptedBench& s) { return SendClock(s.bench, [] { return At(2015, 12, 31, 23, 59, 58, 900); }); },
       {0x55, 0xAA, 0x03, 0x06, 0x0F, 0x0C, 0x1F, 0x17, 0x3B, 0x3A, 0xCF}, {Succeeded("日期时间设置命令")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedBench s;
    // The acknowledgement carries 37 instead of 1, so success here also shows that these commands
    // do not test the payload.
    AcknowledgeEveryFrame(s.link, kIgnored);
    EXPECT_TRUE(c.run(s));
    EXPECT_EQ(s.link.written, c.frame);
    EXPECT_EQ(s.sinks.statuses, c.statuses);
    // The four lines are heading, sent frame, received frame and blank line. This is an ASSERT
    // because the next lines index into the list.
    ASSERT_EQ(s.sinks.lines.size(), 4);
    EXPECT_EQ(s.sinks.lines[1], FormatLogLine("发送：", static_cast<int>(c.frame.size()), c.frame.data()));
    EXPECT_TRUE(s.sinks.lines[2].startsWith("接收：55 AA "));
    EXPECT_FALSE(s.link.IsOpen());
  }
}

// The default functions receive only the sinks, so they can fill fields and report a status, while
// sending is left to SendParameters. NTSC differs from PAL in both row offsets, 1 instead of 8.
TEST(ChipCommands, DefaultsFillTheFieldsWithoutTouchingThePort) {
  ScriptedBench s;
  const ParameterFields pal = PalDefaults(s.sinks);
  const ParameterFields ntsc = NtscDefaults(s.sinks);
  EXPECT_EQ((QStringList{pal.rowOffsetEx, pal.columnOffsetEx, pal.rowOffsetIn, pal.columnOffsetIn}),
            (QStringList{"8", "8", "8", "8"}));
  EXPECT_EQ((QStringList{ntsc.rowOffsetEx, ntsc.columnOffsetEx, ntsc.rowOffsetIn, ntsc.columnOffsetIn}),
            (QStringList{"1", "8", "1", "8"}));
  EXPECT_TRUE(pal.enable && pal.priority && ntsc.enable && ntsc.priority);
  EXPECT_EQ(s.sinks.statuses, (QStringList{"PAL缺省参数设置成功", "NTSC缺省参数设置成功"}));
  EXPECT_TRUE(s.link.opened.isEmpty());
  EXPECT_TRUE(s.sinks.lines.isEmpty());
}

TEST(ChipCommands, OffsetOutsideZeroToFifteenSendsNothing) {
  // Each case spoils one field, and together they cover all four positions, so leaving one field
  // unchecked would show. 16 and -1 lie just outside the range, "a" has no hexadecimal prefix, and
  // empty text does not count as 0. A trailing blank is refused although the leading blank of "
  // $4" is accepted above.
  const ParameterFields cases[] = {
      Offsets("16", "8", "8", "8"), Offsets("8", "-1", "8", "8"), Offsets("8", "8", "a", "8"),
      Offsets("8", "8", "8", ""),   Offsets("8", "8", "8", "8 "),
  };
  for (const ParameterFields& fields : cases) {
    SCOPED_TRACE((QStringList{fields.rowOffsetEx, fields.columnOffsetEx, fields.rowOffsetIn, fields.columnOffsetIn})
                     .join('|')
                     .toStdString());
    ScriptedBench s;
    EXPECT_FALSE(SendParameters(s.bench, fields));
    EXPECT_EQ(s.sinks.statuses, QStringList{"参数设置命令失败：请输入0-15合法的行/列偏移数值"});
    // The fields are checked before the port is opened, so a typing error leaves neither an open
    // port nor a heading in the log.
    EXPECT_TRUE(s.link.opened.isEmpty());
    EXPECT_TRUE(s.sinks.lines.isEmpty());
  }
}

TEST(ChipCommands, FailuresGiveTheirMessageAndClose) {
  struct CommandCase {
    QString operation;
    Command run;
  };
  const CommandCase commands[] = {
      {"系统控制命令", [](ScriptedBench& s) { return SendControlCommand(s.bench, {0}); }},
      {"参数设置命令", [](ScriptedBench& s) { return SendParameters(s.bench, Offsets("8", "8", "8", "8")); }},
      {"日期时间设置命令", [](ScriptedBench& s) { return SendClock(s.bench, [] { return At(2020, 1, 2, 3, 4, 5); }); }},
  };
  struct Fault {
    const char* name;
    std::function<void(ScriptedLink&)> arrange;
    QString reason;  // empty: the port message
    // With no port nothing is logged, not even the heading. A short write gives heading and blank
    // line; a missing reply adds the sent frame, which is logged only once it has gone out
    // completely.
    int lines;
  };
  const Fault faults[] = {
      {"port missing", [](ScriptedLink& l) { l.refuseOpen = true; }, {}, 0},
      {"short write", [](ScriptedLink& l) { l.writeLimit = 3; }, "发送命令失败", 2},
      {"no reply", [](ScriptedLink&) {}, "接收响应失败", 3},
      {"wrong code",
       [](ScriptedLink& l) {
         // w[2] is the code of the frame just sent, so a command 01 is answered as 02: a
         // well-formed acknowledgement, but for another command.
         l.onWrite = [](ScriptedLink& x, auto w) { Acknowledge(x, (w[2] + 1) & 0x0F, kIgnored); };
       },
       "接收响应失败", 3},
  };
  for (const CommandCase& command : commands) {
    for (const Fault& fault : faults) {
      SCOPED_TRACE((command.operation + " / " + fault.name).toStdString());
      ScriptedBench s;
      fault.arrange(s.link);
      EXPECT_FALSE(command.run(s));
      // The port message is the same for all three commands and does not name the operation.
      const QString expected = fault.reason.isEmpty() ? "通信失败：请检查串口是否存在或被其他程序占用"
                                                       : command.operation + "失败：" + fault.reason;
      EXPECT_EQ(s.sinks.statuses, QStringList{expected});
      EXPECT_EQ(s.sinks.lines.size(), fault.lines);
      EXPECT_FALSE(s.link.IsOpen());
    }
  }
}

TEST(ClockCommand, ReadsTheClockOnceAfterOpeningThePort) {
  ScriptedBench s;
  AcknowledgeEveryFrame(s.link, kIgnored);
  int reads = 0;
  const LocalClock clock = [&] {
    ++reads;
    EXPECT_TRUE(s.link.IsOpen());
    return At(2000, 1, 1, 0, 0, 0);
  };
  EXPECT_TRUE(SendClock(s.bench, clock));
  EXPECT_EQ(reads, 1);

  // The same counter runs on: when the port refuses to open, the clock must not be read, so the
  // count stays 1.
  s.link.refuseOpen = true;
  EXPECT_FALSE(SendClock(s.bench, clock));
  EXPECT_EQ(reads, 1);
}

TEST(ClockCommand, YearByteIsTheYearSince2000) {
  // 2255 is the last year that fits into the byte: 2255 - 2000 = 255 = FF.
  const std::pair<int, uint8_t> cases[] = {{2000, 0x00}, {2015, 0x0F}, {2099, 0x63}, {2255, 0xFF}};
  for (const auto& [year, byte] : cases) {
    SCOPED_TRACE(year);
    EXPECT_EQ(ClockPayload(At(year, 6, 1, 12, 0, 0))[0], byte);
  }
}

}  // namespace
