/*
 * Checks that display choices are packed into attribute and spacing bytes and split again, and
 * that colour captions map back to their codes in the shown language and in Chinese.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "overlay/DisplayAttributes.h"

using namespace osd::overlay;

namespace {

TEST(DisplayAttributes, ComposeAndSplit) {
  // Wrap 0x80, align 0x40 and size 1 as 0x10 add up to 0xD0.
  EXPECT_EQ(TextAttributes({true, true, 1, 0, 0}), 0xD0);
  EXPECT_EQ(TextAttributes({false, false, 3, 1, 7}), 0x3F);
  EXPECT_EQ(CharSpacing(15, 15), 0xFF);
  EXPECT_EQ(CharSpacing(0, 0), 0x00);
  // 0x91 is 0x80 + 0x10 + 1, with the align bit clear.
  const TextAttributeChoice c = SplitTextAttributes(0x91);
  EXPECT_TRUE(c.autoWrap);
  EXPECT_FALSE(c.autoAlign);
  EXPECT_EQ(c.magnification, 1);
  EXPECT_EQ(c.fontMatrix, 0);
  EXPECT_EQ(c.colorMode, 1);
  EXPECT_EQ(ColorModeCaptions().size(), 8);
  EXPECT_EQ(ColorModeCaptions()[7], "无背景色仅前景边");
}

// Puts "EN " before every list item while it lives.
class ListItemsInEnglish : public QTranslator {
 public:
  ListItemsInEnglish() { QCoreApplication::installTranslator(this); }
  ~ListItemsInEnglish() override { QCoreApplication::removeTranslator(this); }
  // No translation file is loaded, so the base class would call this translator empty.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char*, int) const override {
    // A null string means no translation here, which leaves texts of other contexts unchanged.
    return qstrcmp(context, "ChipLists") == 0 ? QStringLiteral("EN ") + QString::fromUtf8(source) : QString();
  }
};

TEST(DisplayAttributes, AColourCaptionIsKnownInTheLanguageShownAndInChinese) {
  EXPECT_EQ(ColorModeCode("前景色加背景底"), 4);
  EXPECT_EQ(ColorModeCode("EN 前景色加背景底"), -1);
  // Installed only from here on, so the same English caption is unknown above and known below.
  const ListItemsInEnglish english;
  EXPECT_EQ(ColorModeCaptions()[4], "EN 前景色加背景底");
  EXPECT_EQ(ColorModeCode("EN 前景色加背景底"), 4);
  EXPECT_EQ(ColorModeCode("前景色加背景底"), 4);  // a frame row written before the switch
  EXPECT_EQ(ColorModeCode("前景色加"), -1);
}

}  // namespace
