#include <gtest/gtest.h>

#include "overlay/DisplayAttributes.h"

using namespace osd::overlay;

namespace {

TEST(DisplayAttributes, ComposeAndSplit) {
  EXPECT_EQ(TextAttributes({true, true, 1, 0, 0}), 0xD0);
  EXPECT_EQ(TextAttributes({false, false, 3, 1, 7}), 0x3F);
  EXPECT_EQ(CharSpacing(15, 15), 0xFF);
  EXPECT_EQ(CharSpacing(0, 0), 0x00);
  const TextAttributeChoice c = SplitTextAttributes(0x91);
  EXPECT_TRUE(c.autoWrap);
  EXPECT_FALSE(c.autoAlign);
  EXPECT_EQ(c.magnification, 1);
  EXPECT_EQ(c.fontMatrix, 0);
  EXPECT_EQ(c.colorMode, 1);
  EXPECT_EQ(ColorModeCaptions().size(), 8);
  EXPECT_EQ(ColorModeCaptions()[7], "无背景色仅前景边");
}

}  // namespace
