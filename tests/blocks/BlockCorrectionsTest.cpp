/*
 * Checks the rules that turn typed text into a value that can be stored. A numeric correction
 * returns both the value for the record and the text to show again, and the two must agree after a
 * replacement. Small adapters give corrections with different signatures one common shape, so that
 * a single table can run them. Formats and other texts are measured in GBK bytes instead of
 * characters.
 */
#include <gtest/gtest.h>

#include "blocks/BlockCorrections.h"

using namespace osd::blocks;

namespace {

// One row holds the typed text, the value expected in the record and the text expected back in the
// control.
struct NumberCase {
  const char* name;
  std::function<Corrected<int>(const QString&)> correct;
  QString typed;
  int stored;
  QString shown;
};

// Takes its value type from the function passed in and widens the result to int. The braces reject
// a narrowing conversion, so a correction whose value type does not fit into int will not compile
// here.
template <typename T>
std::function<Corrected<int>(const QString&)> AsInt(Corrected<T> (*f)(const QString&)) {
  return [f](const QString& t) {
    const auto c = f(t);
    return Corrected<int>{c.value, c.text};
  };
}

// Copies both limits into the returned function, which is called long after this one has returned.
std::function<Corrected<int>(const QString&)> Coordinate(int max, int fallback) {
  return [=](const QString& t) {
    const auto c = CorrectCoordinate(t, max, fallback);
    return Corrected<int>{c.value, c.text};
  };
}

// The stored count is bound in advance because it is also what an invalid entry falls back to.
std::function<Corrected<int>(const QString&)> Count(uint8_t stored) {
  return [=](const QString& t) {
    const auto c = CorrectCount(t, stored);
    return Corrected<int>{c.value, c.text};
  };
}

// Each kind of field recovers in its own way. A scale is held to 1 through 65535 but becomes 1000
// if it is not a number, a base value stops at 32767 either side of zero, and a threshold stays
// within 0 to 4095. Counts go back to what was stored. A valid entry keeps its spelling, so 0x10
// is stored as 16 and still shown as 0x10.
TEST(BlockCorrections, InvalidNumbersAreReplacedAndValidOnesKeptAsTyped) {
  const NumberCase cases[] = {
      {"left cleared", Coordinate(575, 0), "", 0, "0"},
      {"right cleared", Coordinate(575, 575), "", 575, "575"},
      {"bottom cleared", Coordinate(511, 511), "", 511, "511"},
      {"right 600", Coordinate(575, 575), "600", 575, "575"},
      {"bottom 512", Coordinate(511, 511), "512", 511, "511"},
      {"right 575 as typed", Coordinate(575, 575), "575", 575, "575"},
      {"left negative", Coordinate(575, 0), "-1", 0, "0"},
      {"hex kept as typed", Coordinate(575, 0), "0x10", 16, "0x10"},
      {"trailing blank", Coordinate(511, 0), "12 ", 0, "0"},
      {"scale 0", AsInt(CorrectScale), "0", 1, "1"},
      {"scale 65536", AsInt(CorrectScale), "65536", 65535, "65535"},
      {"scale not a number", AsInt(CorrectScale), "abc", 1000, "1000"},
      {"scale 65535", AsInt(CorrectScale), "65535", 65535, "65535"},
      {"base -32768", AsInt(CorrectBaseValue), "-32768", -32767, "-32767"},
      {"base 40000", AsInt(CorrectBaseValue), "40000", 32767, "32767"},
      {"base cleared", AsInt(CorrectBaseValue), "", 0, "0"},
      {"base -5", AsInt(CorrectBaseValue), "-5", -5, "-5"},
      {"alarm 4096", AsInt(CorrectAlarmThreshold), "4096", 4095, "4095"},
      {"alarm -1", AsInt(CorrectAlarmThreshold), "-1", 0, "0"},
      {"alarm x", AsInt(CorrectAlarmThreshold), "x", 0, "0"},
      {"repeat 300 keeps 3", Count(3), "300", 3, "3"},
      {"repeat cleared keeps 3", Count(3), "", 3, "3"},
      {"repeat 255", Count(3), "255", 255, "255"},
      {"time -1 keeps 5", Count(5), "-1", 5, "5"},
  };
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto corrected = c.correct(c.typed);
    EXPECT_EQ(corrected.value, c.stored);
    EXPECT_EQ(corrected.text, c.shown);
  }
}

// Up to eight hex digits fill the 32 bits, and leading zeros stay as typed. A prefix, a stray
// letter, a ninth digit or an empty entry gives 0, shown as a single digit.
TEST(BlockCorrections, MemoryAddressIsHexWithoutPrefix) {
  EXPECT_EQ(CorrectMemoryAddress("001FE000").value, 0x1FE000u);
  EXPECT_EQ(CorrectMemoryAddress("001FE000").text, "001FE000");
  EXPECT_EQ(CorrectMemoryAddress("FFFFFFFF").value, 0xFFFFFFFFu);
  for (const QString typed : {"", "0x12", "G1", "123456789"}) {
    SCOPED_TRACE(typed.toStdString());
    EXPECT_EQ(CorrectMemoryAddress(typed).value, 0u);
    EXPECT_EQ(CorrectMemoryAddress(typed).text, "0");
  }
}

// Short formats are filled with blanks to 8 bytes. A ten-byte date is kept, but a time is cut to
// 8.
TEST(BlockCorrections, DateAndTimeFormats) {
  struct Case {
    QString typed;
    bool isDate;
    QString shown;
    int bytes;
  };
  const Case cases[] = {
      {"xx/xx/x", true, "xx/xx/x ", 8},
      {"", true, "        ", 8},
      {"xxxx/xx/xx", true, "xxxx/xx/xx", 10},
      {"xx:xx:xx:xx", false, "xx:xx:xx", 8},
      {"xx:xx:xx", false, "xx:xx:xx", 8},
      // A two-byte character that would straddle the cut is dropped whole.
      {"xx:xx:x年", false, "xx:xx:x ", 8},
      {"年月日", true, "年月日  ", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    const CorrectedFormat f = CorrectDateTimeFormat(c.typed, c.isDate);
    EXPECT_EQ(f.text, c.shown);
    // Counts encoded bytes: 年月日 takes six and gets two blanks, so five characters make 8 bytes.
    EXPECT_EQ(f.bytes.size(), c.bytes);
  }
}

// Eleven Chinese characters need 22 bytes, so ten remain. With a leading a, ten would need 21, so
// nine remain and one byte goes unused. Unlike a format, the result is not padded.
TEST(BlockCorrections, FitGbkTextCutsBetweenCharactersAndDropsUnencodable) {
  EXPECT_EQ(FitGbkText("输入1低电平", 20), "输入1低电平");
  EXPECT_EQ(FitGbkText("一二三四五六七八九十一", 20), "一二三四五六七八九十");
  EXPECT_EQ(FitGbkText("a一二三四五六七八九十", 20), "a一二三四五六七八九");
  EXPECT_EQ(FitGbkText(QString::fromUtf8("a\U0001F600b"), 20), "ab");
}

}  // namespace
