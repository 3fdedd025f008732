/*
 * Sends two banner paragraphs and their control record to a simulated chip, then checks the result
 * twice: as stored state, with the text in GBK bytes, and as pixels on the composed screen. Apart
 * from the paragraph count, the fields keep their defaults, and the expected texts, step and
 * position follow from those.
 */
#include <gtest/gtest.h>

#include "ToolOnSimulator.h"
#include "overlay/BannerCommand.h"
#include "sim/ScreenPicture.h"
#include "sim/SimulatorHost.h"
#include "text/TextBytes.h"

using namespace osd::overlay;
using namespace osd::sim;

namespace {

std::vector<uint8_t> Gbk(const QString& text) {
  // The result is dereferenced unchecked, so text must be encodable in GBK.
  const QByteArray bytes = *osd::text::GbkBytes(text);
  return {bytes.begin(), bytes.end()};
}

TEST(BannerOnSimulator, TheParagraphsAndTheControlRecordShowTheStripAboveTheBottom) {
  SimulatorHost chip;
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  ToolOnSimulator tool(chip);
  BannerFields fields;
  fields.paragraphCount = 2;
  EXPECT_TRUE(SendBanner(tool.bench, fields));
  EXPECT_EQ(tool.sinks.statuses, QStringList{"广告条叠加命令成功：请查看通信数据记录以获得更多信息"});
  // Heading, a sent and a received line for each of three records, and the blank line: 8 in all.
  EXPECT_EQ(tool.sinks.lines.size(), 1 + 2 * 3 + 1);
  EXPECT_FALSE(tool.link.IsOpen());

  const BannerState banner = chip.Inspect([](const ChipSimulator& s) { return s.state().banner; });
  EXPECT_EQ(banner.paragraphs[0], Gbk(BannerStartText(1)));
  EXPECT_EQ(banner.paragraphs[1], Gbk(BannerStartText(2)));
  // With a count of 2, the third paragraph must not be sent.
  EXPECT_TRUE(banner.paragraphs[2].empty());
  EXPECT_TRUE(banner.controlled && banner.enabled);
  EXPECT_EQ(banner.paragraphCount, 2);
  EXPECT_EQ(banner.step, 3);

  // Doubled 16-dot text, 32 rows, its bottom 10 rows above the field's last
  // (511): rows 470..501, from x = 10 to 566. The colour mode draws each
  // character's cell as ground, so the whole strip is overlay, not video.
  const QImage screen = chip.Inspect([](const ChipSimulator& s) { return ComposeScreen(s.state()); });
  const QRgb video = qRgb(128, 128, 128);
  for (const QPoint inside : {QPoint(10, 470), QPoint(10, 501), QPoint(300, 485), QPoint(566, 490)})
    EXPECT_NE(screen.pixel(inside), video) << inside.x() << "," << inside.y();
  // One point beyond the left, right, top and bottom edge in turn.
  for (const QPoint outside : {QPoint(9, 480), QPoint(567, 480), QPoint(100, 469), QPoint(100, 502)})
    EXPECT_EQ(screen.pixel(outside), video) << outside.x() << "," << outside.y();
}

}  // namespace
