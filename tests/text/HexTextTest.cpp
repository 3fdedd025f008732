/*
 * Runs a table of texts through the hex parser, where nullopt means refused and an empty list is
 * the valid result of an empty text.
 */
#include <gtest/gtest.h>

#include "text/HexText.h"

using namespace osd::text;

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ParseHexBytes, PairsOfDigitsWithNothingBetween) {
  struct Case {
    const char* text;
    std::optional<Bytes> bytes;
  };
  // "FF  " and " F00" have an even length, so the spaces themselves must cause the refusal, not a
  // missing digit.
  const Case cases[] = {
      {"FF00", Bytes{0xFF, 0x00}},
      {"ff00", Bytes{0xFF, 0x00}},
      {"0a1B9c", Bytes{0x0A, 0x1B, 0x9C}},
      {"", Bytes{}},
      // refused
      {"FF 00", std::nullopt},  // odd length
      {"FF0", std::nullopt},
      {"GG00", std::nullopt},
      {"FF,0", std::nullopt},
      {"0xFF", std::nullopt},
      {" F00", std::nullopt},
      {"+F00", std::nullopt},
      {"FF  ", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHexBytes(QString::fromLatin1(c.text)), c.bytes) << c.text;
  EXPECT_EQ(ParseHexBytes(QString("AB").repeated(249))->size(), 249u);
  EXPECT_EQ(ParseHexBytes(QStringLiteral("Ｆ0")), std::nullopt);  // a full-width digit is no digit
}

}  // namespace
