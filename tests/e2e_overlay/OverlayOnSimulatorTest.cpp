/*
 * Drives the overlay commands over the serial link to a simulated chip and checks both ends: the
 * status and record lines on the tool's side, the frames and display planes on the chip's.
 * Families() supplies one short command of each kind with its expected texts, and two tests run
 * through that table, once with good answers and once with wrong ones. The others look at single
 * points in the planes and at a frame too long for a one-byte length.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ToolOnSimulator.h"
#include "command/Transaction.h"
#include "overlay/AreaCommands.h"
#include "overlay/DisplayMemory.h"
#include "overlay/StringOverlay.h"
#include "text/HexText.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::overlay;
using namespace osd::sim;

namespace {

using Bytes = std::vector<uint8_t>;

// One kind of command with the texts expected for it; run sends it on a given bench and returns
// whether it succeeded.
struct Family {
  std::string name;
  std::function<bool(Bench&)> run;
  QString heading;
  QString sent;  // the frame as the record shows it
  QString success;
  QString noReply;
};

const std::vector<Family>& Families() {
  // Each frame is 55 AA, code, payload length, payload and a sum. The sum is the low byte of
  // everything after 55 AA added up: for the circle, 05 + 06 + 80 + 00 + 0A + 00 + 0A + 0A = A9.
  static const std::vector<Family> families = {
      {"string", [](Bench& b) { return SendString(b, {.text = "AB"}); }, "【字符叠加命令】",
       "55 AA 08 0C D0 22 00 0A 00 0A 02 36 01 F6 41 42 CC ", "字符叠加命令成功：请查看通信数据记录以获得更多信息",
       "字符叠加命令失败：接收响应失败"},
      {"area", [](Bench& b) { return SendClearDisplay(b, {}); }, "【清除显示命令】",
       "55 AA 0A 09 03 00 00 00 00 02 3F 01 FF 57 ", "清除显示命令成功：请查看通信数据记录以获得更多信息",
       "清除显示命令失败：接收响应失败"},
      {"line", [](Bench& b) { return SendLine(b, {}); }, "【直线绘制命令】", "55 AA 0B 07 04 00 0A 00 0A 00 64 8E ",
       "直线绘制命令成功：请查看通信数据记录以获得更多信息", "直线绘制命令失败：接收响应失败"},
      {"circle", [](Bench& b) { return SendCircle(b, {}); }, "【圆形叠加命令】", "55 AA 05 06 80 00 0A 00 0A 0A A9 ",
       "圆形叠加命令成功：请查看通信数据记录以获得更多信息", "圆形叠加命令失败：接收响应失败"},
      {"dma", [](Bench& b) { return SendDma(b, {}); }, "【DMA访问命令开始】", "55 AA 0C 07 00 01 00 00 00 FF 00 13 ",
       "DMA访问命令成功", "DMA访问命令失败：接收响应失败"},
  };
  return families;
}

// The chip's acknowledgement of code with payload 1, as the record shows it.
QString Received(uint8_t code) {
  // The last byte is the sum again: code + 1 (length) + 1 (payload), which is code + 2.
  const uint8_t ack[] = {0x55, 0xAA, code, 0x01, 0x01, static_cast<uint8_t>(code + 2)};
  return "接收：" + osd::text::HexBytes(ack, 6);
}

TEST(OverlayOnSimulator, EachCommandIsAcknowledgedAndRecorded) {
  SimulatorHost chip;
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  for (const Family& f : Families()) {
    // A fresh tool for each command, so its sinks start empty and the exact comparisons below
    // hold; the chip stays, so its command count adds up.
    ToolOnSimulator tool(chip);
    EXPECT_TRUE(f.run(tool.bench)) << f.name;
    EXPECT_EQ(tool.sinks.statuses, QStringList{f.success}) << f.name;
    // Taken from the frame the chip got, so the table need not repeat it. These frames are short,
    // so the byte is the plain code.
    const uint8_t code = chip.LastFrame()[2];
    EXPECT_EQ(tool.sinks.lines, (QStringList{f.heading, "发送：" + f.sent, Received(code), ""})) << f.name;
    EXPECT_FALSE(tool.link.IsOpen()) << f.name;
  }
  EXPECT_EQ(chip.CommandCount(), static_cast<int>(Families().size()));
}

TEST(OverlayOnSimulator, AReplyWithAnotherCodeIsAReceiveFailure) {
  SimulatorOptions options;
  options.faults.wrongCodeAt = Faults::kEvery;
  SimulatorHost chip(options);
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  for (const Family& f : Families()) {
    ToolOnSimulator tool(chip);
    EXPECT_FALSE(f.run(tool.bench)) << f.name;
    EXPECT_EQ(tool.sinks.statuses, QStringList{f.noReply}) << f.name;
    // The mismatched reply leaves no received line: the blank line follows the sent one directly.
    EXPECT_EQ(tool.sinks.lines, (QStringList{f.heading, "发送：" + f.sent, ""})) << f.name;
    EXPECT_FALSE(tool.link.IsOpen()) << f.name;
  }
}

// The steps share one chip and their order matters: the last one flips points that the first one
// filled.
TEST(OverlayOnSimulator, TheChipsPlanesShowWhatWasAsked) {
  SimulatorHost chip;
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  ToolOnSimulator tool(chip);
  auto fore = [&chip](int x, int y) {
    return chip.Inspect([x, y](const ChipSimulator& s) { return s.state().display.pixel(Plane::Foreground, x, y); });
  };
  auto back = [&chip](int x, int y) {
    return chip.Inspect([x, y](const ChipSimulator& s) { return s.state().display.pixel(Plane::Background, x, y); });
  };

  // A filled area: both planes, corners included.
  ASSERT_TRUE(SendClearDisplay(tool.bench, {.left = "300",
                                            .top = "20",
                                            .right = "100",
                                            .bottom = "40",
                                            .clearFront = false,
                                            .clearBack = false,
                                            .fillFront = true,
                                            .fillBack = true}));
  // Left is 300 and right is 100, so this also shows that reversed corners still fill x 100 to
  // 300.
  EXPECT_TRUE(fore(100, 20) && fore(300, 40) && back(200, 30));
  EXPECT_FALSE(fore(99, 30) || fore(301, 30) || back(200, 41) || back(200, 19));

  // A vertical line three points wide in the background: right of its top end.
  ASSERT_TRUE(SendLine(tool.bench,
                       {.left = "400", .top = "100", .length = "50", .widthIndex = 2, .direction = 1, .colour = 1}));
  // Length 50 from y 100 ends at 149, and width index 2 covers x 400 to 402. Colour 1 draws in the
  // background only, so the foreground stays dark at (401, 120).
  EXPECT_TRUE(back(400, 100) && back(402, 149));
  EXPECT_FALSE(back(403, 120) || back(399, 120) || back(400, 150) || fore(401, 120));

  // The drawn circle: a one-point ring around its centre.
  ASSERT_TRUE(SendCircle(tool.bench, {.left = "200", .top = "300", .radius = "50"}));
  EXPECT_TRUE(fore(250, 300) && fore(150, 300) && fore(200, 350) && fore(200, 250));
  EXPECT_FALSE(fore(200, 300) || fore(251, 300) || fore(249, 300));

  // XOR of F0 0F over the filled row 20 at x 160..175 (address 20 * 72 + 20):
  // the first byte's points 4..7 and the second's 8..11 go dark.
  ASSERT_TRUE(SendDma(tool.bench, {.address = "1460", .data = "F00F", .combine = 2}));
  EXPECT_TRUE(fore(160, 20) && fore(163, 20) && fore(172, 20) && fore(175, 20));
  EXPECT_FALSE(fore(164, 20) || fore(167, 20) || fore(168, 20) || fore(171, 20));
  EXPECT_TRUE(fore(164, 21));  // the next row is untouched
}

TEST(OverlayOnSimulator, TheLongFontTestFrameTravelsWithTheLengthExtension) {
  SimulatorHost chip;
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  ToolOnSimulator tool(chip);
  // Area 0x81 in "前景色加背景边", twice the size, wrapped over the field.
  Bytes payload = {0x92, 0x64, 0x00, 0x00, 0x00, 0x00, 0x02, 0x3F, 0x01, 0xDF};
  // Characters 81 40 to 81 FF. With the 10 bytes above, the payload is 10 + 192 * 2 = 394 bytes,
  // more than a one-byte length can give.
  for (int j = 0; j < 192; ++j) payload.insert(payload.end(), {0x81, static_cast<uint8_t>(0x40 + j)});
  CommandStyle style;
  style.operation = QStringLiteral("字符叠加命令");
  EXPECT_TRUE(RunCommand(tool.bench, style, 0x08, payload));

  ASSERT_EQ(tool.sinks.lines.size(), 4);
  // 394 is 0x18A: the length byte holds 8A, and the remaining 0x100 travels as bit 0x20 of the
  // code byte, turning 08 into 28.
  EXPECT_TRUE(tool.sinks.lines[1].startsWith("发送：55 AA 28 8A 92 64 00 00 00 00 02 3F 01 DF 81 40 81 41 "));
  EXPECT_TRUE(tool.sinks.lines[1].endsWith("81 FE 81 FF 29 "));
  // Three characters a byte, two digits and a blank. The 399 bytes are 55 AA, code, length, 394 of
  // payload and the sum.
  EXPECT_EQ(tool.sinks.lines[1].size(), QString("发送：").size() + 399 * 3);
  // The answer carries the plain code 08, without the length bit, and must still be accepted.
  EXPECT_EQ(tool.sinks.lines[2], Received(0x08));
  ASSERT_EQ(chip.LastFrame().size(), 399u);
  // 16 cells of 32 + 4 points a line, 38 points a row: the twelfth and last
  // row begins at y 418.
  const int lastRow = chip.Inspect([](const ChipSimulator& s) {
    int count = 0;
    for (int y = 418; y < 450; ++y)
      for (int x = 0; x < 576; ++x) count += s.state().display.pixel(Plane::Foreground, x, y);
    return count;
  });
  EXPECT_GT(lastRow, 0);
}

}  // namespace
