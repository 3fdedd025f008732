// The status line and the communication record.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>

#include "FormFixture.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::app;

namespace {
QStringList RecordLines(const TForm1& form) { return form.MemoProtocol->toPlainText().split(QLatin1Char('\n')); }
}  // namespace

TEST(ProtocolLog, StartsWithItsHeadingAndAnEmptyLine) {
  FormFixture f;
  EXPECT_EQ(RecordLines(*f.form), (QStringList{QStringLiteral("【通信数据记录】"), QString()}));
  EXPECT_FALSE(f.form->MemoProtocol->isReadOnly());
  EXPECT_EQ(f.form->MemoProtocol->lineWrapMode(), QPlainTextEdit::NoWrap);
}

TEST(ProtocolLog, EachCallAppendsExactlyOneLine) {
  FormFixture f;
  const uint8_t bytes[] = {0x55, 0xAA, 0x0F};
  f.form->LogBytes(QStringLiteral("【参数设置命令】"), 0, bytes);
  f.form->LogBytes(QStringLiteral("发送："), 3, bytes);
  f.form->LogBytes(QString(), 0, nullptr);
  f.form->LogBytes(QStringLiteral("x"), -4, bytes);
  EXPECT_EQ(RecordLines(*f.form), (QStringList{QStringLiteral("【通信数据记录】"), QString(),
                                               QStringLiteral("【参数设置命令】"), QStringLiteral("发送：55 AA 0F "),
                                               QString(), QStringLiteral("x")}));
}

TEST(ProtocolLog, KeepsGrowingAfterTheUserClearedIt) {
  FormFixture f;
  f.form->MemoProtocol->clear();
  const uint8_t b = 0xAB;
  f.form->LogBytes(QStringLiteral("接收："), 1, &b);
  f.form->LogBytes(QString(), 0, nullptr);
  EXPECT_EQ(RecordLines(*f.form), (QStringList{QStringLiteral("接收：AB "), QString()}));
}

TEST(StatusLine, EachMessageReplacesOnlyTheFirstPanel) {
  FormFixture f;
  f.form->ShowStatus(QStringLiteral("搜索成功：产品型号、串口号和通信速率已自动匹配"));
  f.form->ShowStatus(QStringLiteral("PAL缺省参数设置成功"));
  EXPECT_EQ(f.form->StatusLine->text(), QStringLiteral("PAL缺省参数设置成功"));
  EXPECT_EQ(f.form->StatusVersion->text(), QStringLiteral("版本：V2.00"));
  EXPECT_EQ(f.form->StatusWeb->text(), QStringLiteral("osdbench.example"));
  EXPECT_EQ(f.form->StatusLine->maximumWidth(), 600);
  EXPECT_EQ(f.form->StatusVersion->maximumWidth(), 100);
}
