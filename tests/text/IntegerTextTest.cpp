/*
 * Runs a table of texts through the integer reader, which gives a 32-bit value or nullopt for a
 * refused text.
 */
#include <gtest/gtest.h>

#include "text/IntegerText.h"

using namespace osd::text;

namespace {

struct Case {
  const char* text;
  std::optional<int32_t> value;
};

TEST(IntegerText, ReadsEveryAcceptedFormAndRefusesTheRest) {
  // Leading blanks are accepted and trailing ones refused, and a sign goes with decimal digits
  // only. Hex covers all 32 bits as a pattern, so 0xFFFFFFFF is -1, while decimal must fit the
  // signed range and 2147483648 is refused.
  const Case cases[] = {
      {"0", 0},
      {"575", 575},
      {"  12", 12},
      {"\t7", 7},
      {"+5", 5},
      {"-1", -1},
      {"-0", 0},
      {"$1F", 0x1F},
      {"x10", 16},
      {"X10", 16},
      {"0x1ff000", 0x1FF000},
      {"0XAB", 0xAB},
      {"0xFFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"00012", 12},
      // invalid
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"12 ", std::nullopt},
      {"1 2", std::nullopt},
      {"abc", std::nullopt},
      {"12a", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"0x", std::nullopt},
      {"$", std::nullopt},
      {"-$10", std::nullopt},
      {"-0x10", std::nullopt},
      {"0x1G", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"0x100000000", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"1.5", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntegerText(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
  }
}

// Unicode classes these characters as decimal digits, so a reader relying on QChar::isDigit would
// let them through.
TEST(IntegerText, RefusesFullWidthDigits) {
  EXPECT_EQ(IntegerText(QStringLiteral("１２")), std::nullopt);
}

}  // namespace
