/*
 * Sends the font library test and checks its payload, its log and its failure text.
 * LibraryTestPayload is also checked alone, where indexes start at the payload and not at the
 * frame.
 */
#include <gtest/gtest.h>

#include "Acknowledgement.h"
#include "RecordingSinks.h"
#include "demo/FontLibraryTest.h"

using namespace osd::demo;

namespace {

using Bytes = std::vector<uint8_t>;

TEST(FontLibraryTest, StartValuesSendTheAreasCodesInOne399ByteFrame) {
  ScriptedBench s;
  AcknowledgeEveryFrame(s.link, 1);
  int clears = 0;
  ASSERT_TRUE(RunLibraryTest(s.bench, {}, [&clears] { ++clears; }));
  EXPECT_EQ(clears, 1);
  ASSERT_EQ(s.link.writes.size(), 1u);
  const Bytes& frame = s.link.writes[0];
  ASSERT_EQ(frame.size(), 399u);
  EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 14),
            (Bytes{0x55, 0xAA, 0x28, 0x8A, 0x92, 0x64, 0x00, 0x00, 0x00, 0x00, 0x02, 0x3F, 0x01, 0xDF}));
  // Ten bytes precede 192 pairs of area and position code, so the payload is 10 + 384 = 394 bytes.
  // The position code runs from 40 to 40 + BF = FF.
  for (int j = 0; j < 192; ++j) {
    EXPECT_EQ(frame[14 + 2 * j], 0x81);
    EXPECT_EQ(frame[15 + 2 * j], 0x40 + j);
  }
  EXPECT_EQ(frame.back(), 0x29);
  EXPECT_EQ(s.sinks.statuses, QStringList{"字符叠加命令成功：请查看通信数据记录以获得更多信息"});
  EXPECT_EQ(s.sinks.lines, QStringList{""}) << "no heading, no frames: only the blank line";
}

TEST(FontLibraryTest, FontChoosesAttributesAndSpacingAndTheAreaComesFromItsText) {
  // The low three bits of the first byte hold the colour mode: 8A ends in 2, 97 in 7. The bits
  // above them change with the font.
  const Bytes font24 = LibraryTestPayload({.colorMode = 2, .font = 1, .areaCode = "0xFE"});
  EXPECT_EQ(font24[0], 0x8A);
  EXPECT_EQ(font24[1], 0xEC);
  EXPECT_EQ(font24[10], 0xFE);
  EXPECT_EQ(font24.back(), 0xFF);
  EXPECT_EQ(LibraryTestPayload({.colorMode = 7})[0], 0x97);
}

TEST(FontLibraryTest, AFailureIsTheStringCommandsAndStillRecordsOnlyTheBlankLine) {
  ScriptedBench s;
  EXPECT_FALSE(RunLibraryTest(s.bench, {}, [] {}));
  EXPECT_EQ(s.sinks.statuses, QStringList{"字符叠加命令失败：接收响应失败"});
  EXPECT_EQ(s.sinks.lines, QStringList{""});
}

}  // namespace
