/*
 * Reads the version text from scripted replies and checks the bounds a reply must meet, the end of
 * reading and the failures. The reply is a length byte, the text and filler, without the frame
 * around an acknowledgement, so only its size and length byte can be tested. A reply out of bounds
 * still yields a result, with a placeholder text and read set to false; only a port that will not
 * open yields none.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

#include "RecordingSinks.h"
#include "chip/VersionCommand.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::chip;

namespace {

using Bytes = std::vector<uint8_t>;

const QString kRead = "读芯片版本号：读取成功";
const QString kNoReply = "读芯片版本号：接收响应失败";

// A reply of count bytes: L, then text, then filler up to count.
Bytes Reply(int count, int length, const QByteArray& text) {
  // The count must be at least one more than the text size, or the copy below writes past the end.
  Bytes reply(count, 'x');
  reply[0] = static_cast<uint8_t>(length);
  std::copy(text.begin(), text.end(), reply.begin() + 1);
  return reply;
}

TEST(VersionCommand, RepliesWithinTheBoundsShowTheirText) {
  // The literal is split before A1 because a hexadecimal escape takes in all hex digits that
  // follow, so BE and A1 would become one escape. The six bytes decode to four characters.
  const QByteArray gbk("\xB0\xE6\xB1\xBE" "A1", 6);  // 版本A1
  struct Case {
    const char* name;
    Bytes reply;
    QString version;
  };
  // A reply counts with 21 to 254 bytes and a length byte of at least 5 but below the count. With
  // 21 bytes and a length of 20, the text is the 5 given characters plus 15 of filler.
  const Case cases[] = {
      {"21 bytes, L 5", Reply(21, 5, "V1.23"), "V1.23"},
      {"20 bytes", Reply(20, 5, "V1.23"), "未知版本"},
      {"L 4", Reply(21, 4, "V1.2"), "未知版本"},
      {"L equal to the count", Reply(21, 21, "V1.23"), "未知版本"},
      {"L one less than the count", Reply(21, 20, "V1.23"), "V1.23" + QString(15, 'x')},
      {"zero byte cuts the text", Reply(30, 10, QByteArray("V1\0.23456", 9)), "V1"},
      {"GBK text", Reply(40, 6, gbk), "版本A1"},
      {"254 bytes", Reply(254, 5, "V1.23"), "V1.23"},
      {"255 bytes", Reply(255, 5, "V1.23"), "未知版本"},
      {"no answer", {}, "未知版本"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedBench s;
    s.link.Incoming(c.reply);
    const auto version = ReadChipVersion(s.bench);
    EXPECT_EQ(version->text, c.version);
    EXPECT_EQ(version->read, c.version != "未知版本");
    // The sum 00 + 01 + FF is 100, of which only the low byte 00 is sent.
    EXPECT_EQ(s.link.written, (Bytes{0x55, 0xAA, 0x00, 0x01, 0xFF, 0x00}));
    EXPECT_EQ(s.sinks.statuses, QStringList{c.version == "未知版本" ? kNoReply : kRead});
    // Unlike the other chip commands, this one logs neither the sent nor the received bytes, even
    // on success.
    EXPECT_EQ(s.sinks.lines, (QStringList{"【读芯片版本号】", ""}));
    EXPECT_FALSE(s.link.IsOpen());
  }
}

TEST(VersionCommand, EndsAtTheFirstSilenceOrAtTheReadLimit) {
  ScriptedBench quiet;
  EXPECT_EQ(ReadChipVersion(quiet.bench)->text, "未知版本");
  EXPECT_EQ(quiet.link.emptyReads, 1);  // about 100 ms

  // A chip that never stops talking.
  ScriptedBench stream;
  stream.link.endless = [] { return std::optional<uint8_t>(0x41); };
  EXPECT_EQ(ReadChipVersion(stream.bench)->text, "未知版本");
  EXPECT_EQ(stream.link.bytesRead, version::kReadLimit);
  EXPECT_EQ(stream.sinks.lastStatus(), kNoReply);
}

TEST(VersionCommand, PortAndWriteFailures) {
  ScriptedBench missing;
  missing.link.refuseOpen = true;
  EXPECT_EQ(ReadChipVersion(missing.bench), std::nullopt);  // EditVersion keeps its text
  EXPECT_EQ(missing.sinks.statuses, QStringList{"通信失败：请检查串口是否存在或被其他程序占用"});
  EXPECT_TRUE(missing.sinks.lines.isEmpty());

  ScriptedBench shortWrite;
  shortWrite.link.writeLimit = 5;
  // A valid reply is waiting, yet 5 of the 6 command bytes went out, so the command must fail
  // without using it.
  shortWrite.link.Incoming(Reply(21, 5, "V1.23"));
  EXPECT_EQ(ReadChipVersion(shortWrite.bench)->text, "未知版本");
  EXPECT_EQ(shortWrite.sinks.statuses, QStringList{"读芯片版本号：发送命令失败"});
  EXPECT_EQ(shortWrite.sinks.lines, (QStringList{"【读芯片版本号】", ""}));
  EXPECT_FALSE(shortWrite.link.IsOpen());
}

}  // namespace
