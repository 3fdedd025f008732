/*
 * Supplies the captions of the display attribute lists and packs the chosen codes into the bytes
 * the chip takes. A caption's position in its table is its code, so reordering a table changes
 * what is sent. The packing masks each code to its field, so a value out of range cannot spill
 * into its neighbours.
 */
#include "overlay/DisplayAttributes.h"

#include <algorithm>

#include "command/Translated.h"

namespace osd::overlay {

namespace {

constexpr const char* kColorModes[] = {
    QT_TRANSLATE_NOOP("ChipLists", "前景色"),           QT_TRANSLATE_NOOP("ChipLists", "背景色"),
    QT_TRANSLATE_NOOP("ChipLists", "前景色加背景边"),   QT_TRANSLATE_NOOP("ChipLists", "背景色加前景边"),
    QT_TRANSLATE_NOOP("ChipLists", "前景色加背景底"),   QT_TRANSLATE_NOOP("ChipLists", "背景色加前景底"),
    QT_TRANSLATE_NOOP("ChipLists", "无前景色仅背景边"), QT_TRANSLATE_NOOP("ChipLists", "无背景色仅前景边")};

}  // namespace

QStringList ColorModeCaptions() { return command::Translated("ChipLists", kColorModes); }

int ColorModeCode(const QString& caption) {
  // The loaded language is tried first, then the untranslated source strings, so a row stored in
  // Chinese still finds its code after a language change.
  const auto code = ColorModeCaptions().indexOf(caption);
  if (code >= 0) return static_cast<int>(code);
  const auto source = std::find(std::begin(kColorModes), std::end(kColorModes), caption.toUtf8());
  return source == std::end(kColorModes) ? -1 : static_cast<int>(source - std::begin(kColorModes));
}

QStringList MagnificationCaptions() {
  static constexpr const char* kMagnifications[] = {
      QT_TRANSLATE_NOOP("ChipLists", "不放大"), QT_TRANSLATE_NOOP("ChipLists", "两倍放大"),
      QT_TRANSLATE_NOOP("ChipLists", "三倍放大"), QT_TRANSLATE_NOOP("ChipLists", "四倍放大")};
  return command::Translated("ChipLists", kMagnifications);
}

QStringList FontMatrixCaptions() {
  static constexpr const char* kFontMatrices[] = {QT_TRANSLATE_NOOP("ChipLists", "16点阵字库"),
                                                  QT_TRANSLATE_NOOP("ChipLists", "24点阵字库")};
  return command::Translated("ChipLists", kFontMatrices);
}

uint8_t TextAttributes(const TextAttributeChoice& c) {
  // Magnification 1, font 0 and colour 4 give 16 + 0 + 4 = 0x14; auto align makes it 0x54.
  int byte = (c.magnification & 3) * 16 + (c.fontMatrix & 1) * 8 + (c.colorMode & 7);
  if (c.autoAlign) byte |= 0x40;
  if (c.autoWrap) byte |= 0x80;
  return static_cast<uint8_t>(byte);
}

TextAttributeChoice SplitTextAttributes(uint8_t a) {
  // The values fill the struct by position, so their order must follow its declaration.
  return {(a & 0x80) != 0, (a & 0x40) != 0, (a >> 4) & 3, (a >> 3) & 1, a & 7};
}

uint8_t CharSpacing(int rowSpacing, int columnSpacing) {
  return static_cast<uint8_t>((rowSpacing & 15) * 16 + (columnSpacing & 15));
}

}  // namespace osd::overlay
