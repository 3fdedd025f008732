#include <gtest/gtest.h>

#include "text/TextBytes.h"

using namespace osd::text;

namespace {

TEST(TextBytes, ChineseTakesTwoBytesAndAsciiOne) {
  const auto bytes = GbkBytes(QStringLiteral("第03段文本"));
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->toHex(' ').toUpper(), QByteArray("B5 DA 30 33 B6 CE CE C4 B1 BE"));
  EXPECT_EQ(GbkLength(QStringLiteral("第03段文本")), 10);
  EXPECT_EQ(GbkLength(QString()), 0);
}

TEST(TextBytes, RefusesCharactersOutsideGbk) {
  // An emoji and a Korean syllable have no GBK code.
  EXPECT_FALSE(GbkBytes(QStringLiteral("ab😀")).has_value());
  EXPECT_FALSE(GbkBytes(QStringLiteral("한")).has_value());
  EXPECT_EQ(GbkLength(QStringLiteral("한")), -1);
}

TEST(TextBytes, DecodesBack) {
  EXPECT_EQ(GbkText(QByteArray::fromHex("B5DA3033")), QStringLiteral("第03"));
}

}  // namespace
