// The overlay commands on a scripted link: the frames their fields make, and
// the fields they refuse before the port is opened.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Acknowledgement.h"
#include "RecordingSinks.h"
#include "overlay/AreaCommands.h"
#include "overlay/DisplayMemory.h"
#include "overlay/StringOverlay.h"

using namespace osd::command;
using namespace osd::overlay;

namespace {

using Bytes = std::vector<uint8_t>;
using Command = std::function<bool(Bench&)>;

// The frame a command sends to a chip that acknowledges everything.
Bytes Sent(const Command& run) {
  // Each call gets a new bench, so written holds only this command's bytes. The acknowledgement is
  // scripted before the run because the command needs a reply to return true.
  ScriptedBench s;
  AcknowledgeEveryFrame(s.link, 1);
  EXPECT_TRUE(run(s.bench));
  return s.link.written;
}

// Compares whole frames, checksum included, so a field that moves, changes its width or swaps its
// byte order fails here. Empty braces leave the struct at its defaults.
TEST(OverlayFrames, StartValuesMakeTheKnownFrames) {
  struct Case {
    std::string name;
    Command run;
    Bytes frame;
  };
  // A frame is 55 AA, the command code, the payload length, the payload and a checksum, which is
  // the low byte of the sum from the code on. For the line, 0B+07+04+0A+0A+64 gives 8E. Two-byte
  // numbers go high byte first, so 575 is 02 3F. The reversed area keeps its corners in the order
  // given, without swapping them.
  const Case cases[] = {
      {"string AB",
       [](Bench& b) { return SendString(b, {.text = "AB"}); },
       {0x55, 0xAA, 0x08, 0x0C, 0xD0, 0x22, 0x00, 0x0A, 0x00, 0x0A, 0x02, 0x36, 0x01, 0xF6, 0x41, 0x42, 0xCC}},
      {"area",
       [](Bench& b) { return SendClearDisplay(b, {}); },
       {0x55, 0xAA, 0x0A, 0x09, 0x03, 0x00, 0x00, 0x00, 0x00, 0x02, 0x3F, 0x01, 0xFF, 0x57}},
      {"area filled",
       [](Bench& b) {
         // Both clear flags make mode byte 03 and both fill flags 30. The clears are switched off
         // here because they are on by default.
         return SendClearDisplay(b, {.clearFront = false, .clearBack = false, .fillFront = true, .fillBack = true});
       },
       {0x55, 0xAA, 0x0A, 0x09, 0x30, 0x00, 0x00, 0x00, 0x00, 0x02, 0x3F, 0x01, 0xFF, 0x84}},
      {"area reversed",
       [](Bench& b) { return SendClearDisplay(b, {.left = "575", .right = "0"}); },
       {0x55, 0xAA, 0x0A, 0x09, 0x03, 0x02, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x01, 0xFF, 0x57}},
      {"line",
       [](Bench& b) { return SendLine(b, {}); },
       {0x55, 0xAA, 0x0B, 0x07, 0x04, 0x00, 0x0A, 0x00, 0x0A, 0x00, 0x64, 0x8E}},
      {"circle",
       [](Bench& b) { return SendCircle(b, {}); },
       {0x55, 0xAA, 0x05, 0x06, 0x80, 0x00, 0x0A, 0x00, 0x0A, 0x0A, 0xA9}},
      {"dma",
       [](Bench& b) { return SendDma(b, {}); },
       {0x55, 0xAA, 0x0C, 0x07, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x13}},
      {"dma lower case",
       [](Bench& b) { return SendDma(b, {.data = "ff00"}); },
       {0x55, 0xAA, 0x0C, 0x07, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x13}},
  };
  for (const Case& c : cases) EXPECT_EQ(Sent(c.run), c.frame) << c.name;
}

TEST(OverlayFrames, ModeAndSizeBytesFollowTheControls) {
  struct Case {
    std::string name;
    Command run;
    size_t at;  // where the byte stands in the frame
    uint8_t value;
    size_t frameLength;
  };
  // Positions count from the leading 55, so 3 is the length byte and 4 the first payload byte. The
  // line stores width 63, one more than index 62, in six bits beside direction and colour, which
  // gives FF. The circle stores index 3 unchanged. A string has ten payload bytes before its text,
  // so 244 letters make length 254 and a frame of 4+254+1 = 259; DMA has five, so 249 data bytes
  // come to the same.
  const Case cases[] = {
      {"string attributes",
       [](Bench& b) {
         return SendString(b, {.text = "AB", .attributes = {false, false, 3, 1, 7}});
       },
       4, 0x3F, 17},
      {"spacings 15", [](Bench& b) { return SendString(b, {.text = "AB", .rowSpacing = 15, .columnSpacing = 15}); }, 5,
       0xFF, 17},
      {"spacings 0", [](Bench& b) { return SendString(b, {.text = "AB", .rowSpacing = 0, .columnSpacing = 0}); }, 5,
       0x00, 17},
      {"244-byte string", [](Bench& b) { return SendString(b, {.text = QString(244, 'x')}); }, 3, 254, 259},
      {"Chinese takes two bytes", [](Bench& b) { return SendString(b, {.text = "中文"}); }, 3, 14, 19},
      {"vertical width-63 background line",
       [](Bench& b) { return SendLine(b, {.widthIndex = 62, .direction = 1, .colour = 1}); }, 4, 0xFF, 12},
      {"line length 999, high byte", [](Bench& b) { return SendLine(b, {.length = "999"}); }, 9, 0x03, 12},
      {"line length 999, low byte", [](Bench& b) { return SendLine(b, {.length = "999"}); }, 10, 0xE7, 12},
      {"filled circle, width 4, background",
       [](Bench& b) { return SendCircle(b, {.operation = 3, .widthIndex = 3, .colour = 1}); }, 4, 0xC7, 11},
      {"circle radius 255", [](Bench& b) { return SendCircle(b, {.radius = "255"}); }, 9, 0xFF, 11},
      {"dma XOR background", [](Bench& b) { return SendDma(b, {.combine = 2, .colour = 1}); }, 4, 0x81, 12},
      {"dma OR foreground", [](Bench& b) { return SendDma(b, {.combine = 3}); }, 4, 0xC0, 12},
      {"dma run pattern", [](Bench& b) { return SendDma(b, {.continuous = 52, .interval = 20}); }, 6, 20, 12},
      {"dma hex address", [](Bench& b) { return SendDma(b, {.address = "0xFFFF"}); }, 7, 0xFF, 12},
      {"dma 249 bytes", [](Bench& b) { return SendDma(b, {.data = QString("A5").repeated(249)}); }, 3, 254, 259},
  };
  for (const Case& c : cases) {
    const Bytes frame = Sent(c.run);
    // ASSERT rather than EXPECT, because the next line indexes the frame and a shorter one would
    // be read past its end.
    ASSERT_EQ(frame.size(), c.frameLength) << c.name;
    EXPECT_EQ(frame[c.at], c.value) << c.name;
  }
}

// A refused command returns false, reports exactly one status and leaves both the link and the log
// untouched, so the field checks have to come before the port is used.
TEST(OverlayChecks, RefusalsNameTheirMessageAndOpenNoPort) {
  const QString coordinates = "字符叠加命令失败：请输入合法的坐标数值";
  const QString area = "清除显示命令失败：请输入合法的坐标数值";
  const QString line = "直线绘制命令失败：请输入合法的坐标和长度数值";
  const QString circle = "圆形叠加命令失败：请输入合法的坐标或半径";
  // The two DMA texts differ only in their last word. The first is for an address that is no
  // number, even if the data is bad too; the second is for a number outside 0 to 65535, or for
  // data that is not 1 to 249 unspaced pairs of hex digits.
  const QString dmaText = "DMA访问命令失败：请输入合法的地址和合适长度的数据";
  const QString dmaRange = "DMA访问命令失败：请输入合法的地址和合适长度的数值";
  struct Case {
    std::string name;
    Command run;
    QString message;
  };
  // The named parameter types let the cases write fields in braces, and the capture by value keeps
  // those fields until the loop runs the command.
  const auto string = [](StringFields f) { return [f](Bench& b) { return SendString(b, f); }; };
  const auto clear = [](ClearFields f) { return [f](Bench& b) { return SendClearDisplay(b, f); }; };
  const auto drawLine = [](LineFields f) { return [f](Bench& b) { return SendLine(b, f); }; };
  const auto drawCircle = [](CircleFields f) { return [f](Bench& b) { return SendCircle(b, f); }; };
  const auto dma = [](DmaFields f) { return [f](Bench& b) { return SendDma(b, f); }; };
  // Rows with two bad fields fix the order of the checks: empty text is reported before a bad
  // corner, and a bad address before bad data. Others step just past a limit: 576 and 512 lie one
  // beyond the last column and line, and 256 does not fit the radius byte.
  const Case cases[] = {
      {"empty string before bad corners", string({.text = "", .left = "x"}), "字符叠加命令失败：待叠加字符串不能为空"},
      {"string over 244 bytes", string({.text = QString(245, 'x')}),
       "字符叠加命令失败：待叠加字符串须是244字节以内的GBK文字"},
      {"left equals right", string({.text = "A", .left = "575", .right = "575"}), coordinates},
      {"top equals bottom", string({.text = "A", .top = "20", .bottom = "20"}), coordinates},
      {"left -1", string({.text = "A", .left = "-1"}), coordinates},
      {"right 576", string({.text = "A", .right = "576"}), coordinates},
      {"bottom 512", string({.text = "A", .bottom = "512"}), coordinates},
      {"corner not a number", string({.text = "A", .top = "1a"}), coordinates},
      {"area right 576", clear({.right = "576"}), area},
      {"area bottom 512", clear({.bottom = "512"}), area},
      {"area empty edit", clear({.top = ""}), area},
      {"area letter", clear({.left = "a"}), area},
      {"line length 0", drawLine({.length = "0"}), line},
      {"line length 65536", drawLine({.length = "65536"}), line},
      {"line x 576", drawLine({.left = "576"}), line},
      {"line y empty", drawLine({.top = ""}), line},
      {"circle radius 0", drawCircle({.radius = "0"}), circle},
      {"circle radius 256", drawCircle({.radius = "256"}), circle},
      {"circle y 512", drawCircle({.top = "512"}), circle},
      {"dma space between pairs", dma({.data = "FF 00"}), dmaRange},
      {"dma odd digits", dma({.data = "FF0"}), dmaRange},
      {"dma not hex", dma({.data = "GG00"}), dmaRange},
      {"dma no data", dma({.data = ""}), dmaRange},
      {"dma 250 bytes", dma({.data = QString("00").repeated(250)}), dmaRange},
      {"dma empty address", dma({.address = ""}), dmaText},
      {"dma address text before data", dma({.address = "a", .data = "G"}), dmaText},
      {"dma address -1", dma({.address = "-1"}), dmaRange},
      {"dma address 65536", dma({.address = "65536"}), dmaRange},
  };
  for (const Case& c : cases) {
    ScriptedBench s;
    EXPECT_FALSE(c.run(s.bench)) << c.name;
    EXPECT_EQ(s.sinks.statuses, QStringList{c.message}) << c.name;
    EXPECT_TRUE(s.link.opened.isEmpty()) << c.name;
    EXPECT_TRUE(s.sinks.lines.isEmpty()) << c.name;
  }
}

// Calls the checks directly, without a bench; nullopt means accepted. The clear check takes
// corners in reverse order.
TEST(OverlayChecks, EdgesOfTheFieldAreAccepted) {
  EXPECT_EQ(CheckString({.text = "A", .left = "0", .top = "0", .right = "575", .bottom = "511"}), std::nullopt);
  EXPECT_EQ(CheckClear({.left = "575", .top = "511", .right = "0", .bottom = "0"}), std::nullopt);
  EXPECT_EQ(CheckLine({.left = "575", .top = "511", .length = "1"}), std::nullopt);
  // A leading dollar sign marks hex: 23F is 575, the last column.
  EXPECT_EQ(CheckCircle({.left = "$23F", .top = "511", .radius = "1"}), std::nullopt);
  EXPECT_EQ(CheckDma({.address = "65535", .data = QString("00").repeated(kMaxDmaBytes)}), std::nullopt);
}

}  // namespace
