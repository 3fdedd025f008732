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

TEST(TextBytes, AsciiAloneAndBesideChineseIsTheSameBytes) {
  // Text of ASCII alone takes a way of its own; it must give what the
  // converter gives for the same characters beside a Chinese one.
  QString ascii;
  for (char16_t c = 0; c < 0x80; ++c) ascii += QChar(c);
  const auto alone = GbkBytes(ascii);
  const auto beside = GbkBytes(ascii + QStringLiteral("第"));
  ASSERT_TRUE(alone.has_value() && beside.has_value());
  EXPECT_EQ(*alone, beside->chopped(2));
  EXPECT_EQ(alone->size(), 0x80);
}

TEST(TextBytes, EveryIdeographOfTheFirstBlockTakesTwoBytes) {
  // Lengths of ASCII and these ideographs are counted without the converter;
  // the converter must agree, one ideograph at a time and all together.
  QString ideographs;
  for (char16_t c = 0x4E00; c <= 0x9FA5; ++c) {
    const QString one(QChar{c});
    ASSERT_EQ(GbkBytes(one + QStringLiteral("\u00B7"))->size(), 4) << std::hex << int(c);  // · makes the converter count
    ideographs += one;
  }
  EXPECT_EQ(GbkLength(ideographs + QStringLiteral("ab")), 2 * ideographs.size() + 2);
  EXPECT_EQ(GbkBytes(ideographs)->size(), 2 * ideographs.size());
  EXPECT_EQ(GbkLength(QStringLiteral("第")), 2);
  EXPECT_EQ(GbkLength(QStringLiteral("第\u00B7")), 4);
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
