// The status line and the communication record.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>

#include "WindowFixture.h"
#include "app/ProtocolRecord.h"
#include "app/StatusLine.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::app;

namespace {
// Splitting keeps empty parts, so a record that ends in a line break gives an empty last item. The
// expected lists below count on that.
QStringList RecordLines(const WindowFixture& f) {
  return f.Find<QPlainTextEdit>("MemoProtocol")->toPlainText().split(QLatin1Char('\n'));
}
}  // namespace

TEST(ProtocolLog, StartsWithItsHeadingAndAnEmptyLine) {
  WindowFixture f;
  EXPECT_EQ(RecordLines(f), (QStringList{QStringLiteral("【通信数据记录】"), QString()}));
  EXPECT_FALSE(f.Find<QPlainTextEdit>("MemoProtocol")->isReadOnly());
  EXPECT_EQ(f.Find<QPlainTextEdit>("MemoProtocol")->lineWrapMode(), QPlainTextEdit::NoWrap);
}

// Counts of 3, 0 and -4 are covered. Three bytes become two upper-case hex digits and a space
// apiece, giving 55 AA 0F with a trailing space, while a zero or negative count adds the caption
// alone. The pointer may be null when the count is zero.
TEST(ProtocolLog, EachCallAppendsExactlyOneLine) {
  WindowFixture f;
  const uint8_t bytes[] = {0x55, 0xAA, 0x0F};
  f.Find<ProtocolRecord>("MemoProtocol")->LogBytes(QStringLiteral("【参数设置命令】"), 0, bytes);
  f.Find<ProtocolRecord>("MemoProtocol")->LogBytes(QStringLiteral("发送："), 3, bytes);
  f.Find<ProtocolRecord>("MemoProtocol")->LogBytes(QString(), 0, nullptr);
  f.Find<ProtocolRecord>("MemoProtocol")->LogBytes(QStringLiteral("x"), -4, bytes);
  EXPECT_EQ(RecordLines(f),
            (QStringList{QStringLiteral("【通信数据记录】"), QString(), QStringLiteral("【参数设置命令】"),
                         QStringLiteral("发送：55 AA 0F "), QString(), QStringLiteral("x")}));
}

// After clear() the first line must land in the empty document itself. A leading line break would
// make the list three items long instead of two.
TEST(ProtocolLog, KeepsGrowingAfterTheUserClearedIt) {
  WindowFixture f;
  f.Find<QPlainTextEdit>("MemoProtocol")->clear();
  const uint8_t b = 0xAB;
  f.Find<ProtocolRecord>("MemoProtocol")->LogBytes(QStringLiteral("接收："), 1, &b);
  f.Find<ProtocolRecord>("MemoProtocol")->LogBytes(QString(), 0, nullptr);
  EXPECT_EQ(RecordLines(f), (QStringList{QStringLiteral("接收：AB "), QString()}));
}

// The shorter second message must leave nothing of the first, and the version and web panels must
// keep their texts.
TEST(StatusLine, EachMessageReplacesOnlyTheFirstPanel) {
  WindowFixture f;
  f.Find<StatusLine>("StatusLine")->ShowStatus(QStringLiteral("搜索成功：产品型号、串口号和通信速率已自动匹配"));
  f.Find<StatusLine>("StatusLine")->ShowStatus(QStringLiteral("PAL缺省参数设置成功"));
  EXPECT_EQ(f.Find<QLabel>("StatusLine")->text(), QStringLiteral("PAL缺省参数设置成功"));
  EXPECT_EQ(f.Find<QLabel>("StatusVersion")->text(), QStringLiteral("版本：V2.00"));
  EXPECT_EQ(f.Find<QLabel>("StatusWeb")->text(), QStringLiteral("osdbench.example"));
  EXPECT_EQ(f.Find<QLabel>("StatusLine")->maximumWidth(), 600);
  EXPECT_EQ(f.Find<QLabel>("StatusVersion")->maximumWidth(), 100);
}
