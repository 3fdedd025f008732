/*
 * Runs the glyph demonstration over a scripted link and checks the frames it writes, byte by byte
 * for the first and by position and size for the rest. Demo holds the fields to run with, counts
 * the clears and reads the x position back out of a sent frame. The glyphs go out size by size,
 * nine to a size, so frame size * 9 is the first of its row.
 */
#include <gtest/gtest.h>

#include "Acknowledgement.h"
#include "RecordingSinks.h"
#include "data/GlyphTables.h"
#include "demo/GlyphDemo.h"

using namespace osd::demo;

namespace {

using Bytes = std::vector<uint8_t>;

const QString kSucceeded = "图形字体演示成功：请查看通信数据记录以获得更多信息";

struct Demo {
  GlyphDemoFields fields;
  ScriptedBench s;
  int clears = 0;

  Demo() { AcknowledgeEveryFrame(s.link, 1); }
  bool Run() {
    return RunGlyphDemo(s.bench, fields, [this] { ++clears; });
  }
  const std::vector<Bytes>& sent() const { return s.link.writes; }
  // Bytes 5 and 6 are x with the high byte first. Both are needed, since the doubled 40-point row
  // reaches x = 644.
  int X(size_t frame) const { return sent().at(frame)[5] << 8 | sent().at(frame)[6]; }
};

TEST(GlyphDemo, StartValuesSend63GlyphsSmallestFirstAfterTheClear) {
  Demo d;
  ASSERT_TRUE(d.Run());
  EXPECT_EQ(d.clears, 1);
  ASSERT_EQ(d.sent().size(), 63u);
  const std::span<const uint8_t> glyph0 = osd::data::Glyph(0, 0);
  // The length 0x40 is 64: seven bytes of fields and 57 of glyph, as 19 points take 3 bytes in
  // each of 19 rows. The checksum at the end of the frame is left out of the comparison below.
  Bytes first = {0x55, 0xAA, 0x09, 0x40, 0x00, 0x00, 0x04, 0x00, 0x0A, 0x13, 0x13};
  first.insert(first.end(), glyph0.begin(), glyph0.end());
  ASSERT_EQ(d.sent()[0].size(), 69u);
  EXPECT_EQ(Bytes(d.sent()[0].begin(), d.sent()[0].end() - 1), first);
  // Neighbours stand one glyph width apart: 4 + 19 = 23.
  EXPECT_EQ(d.X(1), 23);
  // The first glyph of each size on its own row, as long as its table says.
  const int frameBytes[] = {69, 78, 84, 124, 140, 192, 212};
  const int rows[] = {10, 50, 100, 150, 210, 280, 360};
  for (int size = 0; size < 7; ++size) {
    const Bytes& frame = d.sent()[size * 9];
    EXPECT_EQ(frame.size(), static_cast<size_t>(frameBytes[size])) << size;
    EXPECT_EQ(frame[7] << 8 | frame[8], rows[size]) << size;
  }
  const QStringList& lines = d.s.sinks.lines;
  ASSERT_EQ(lines.size(), 1 + 2 * 63 + 1);
  EXPECT_EQ(lines.first(), "【图形字体演示】");
  EXPECT_EQ(lines.last(), "");
  EXPECT_EQ(d.s.sinks.statuses, QStringList{kSucceeded});
  // The progress bar counts the glyphs and goes away at the end.
  EXPECT_EQ(d.s.desktop.progress.front(), 0);
  // The bar reaches 100 before the -1 that takes it away.
  EXPECT_EQ(d.s.desktop.progress[d.s.desktop.progress.size() - 2], 100);
  EXPECT_EQ(d.s.desktop.progress.back(), -1);
  EXPECT_GE(d.s.desktop.paints, 63);
  EXPECT_FALSE(d.s.desktop.busy);
}

TEST(GlyphDemo, DoublingSpreadsTheGlyphsAndSetsTheMagnification) {
  Demo d;
  d.fields = {.colorMode = 7, .clearFirst = false, .doubled = true};
  ASSERT_TRUE(d.Run());
  EXPECT_EQ(d.clears, 0);
  for (int i = 0; i < 9; ++i) {
    const size_t frame = 6 * 9 + i;  // the 40-point row
    EXPECT_EQ(d.X(frame), 80 * i + 4) << i;
    // The colour 7 sits in the low bits and doubling adds 0x10.
    EXPECT_EQ(d.sent()[frame][4], 0x17) << i;
  }
}

TEST(GlyphDemo, AMissingAnswerToTheTenthGlyphEndsTheRunAfterNineExchanges) {
  Demo d;
  int frames = 0;
  d.s.link.onWrite = [&frames](ScriptedLink& l, std::span<const uint8_t> frame) {
    if (++frames != 10) Acknowledge(l, frame[2], 1);
  };
  EXPECT_FALSE(d.Run());
  EXPECT_EQ(d.sent().size(), 10u);
  EXPECT_EQ(d.s.sinks.statuses, QStringList{"图形字体演示失败：接收响应失败"});
  // The title, nine sent and received pairs, the tenth glyph's sent line and the closing empty
  // line: 21.
  EXPECT_EQ(d.s.sinks.lines.size(), 1 + 2 * 9 + 1 + 1);
  EXPECT_EQ(d.s.sinks.lines.last(), "");
  EXPECT_EQ(d.s.desktop.progress.back(), -1);
  EXPECT_FALSE(d.s.link.IsOpen());

  Demo noPort;
  noPort.s.link.refuseOpen = true;
  EXPECT_FALSE(noPort.Run());
  // The clear runs before the port is opened for the glyphs, so it is counted even though the port
  // refuses.
  EXPECT_EQ(noPort.clears, 1);
  EXPECT_EQ(noPort.s.sinks.statuses, QStringList{"通信失败：请检查串口是否存在或被其他程序占用"});
  EXPECT_TRUE(noPort.s.sinks.lines.isEmpty());
}

}  // namespace
