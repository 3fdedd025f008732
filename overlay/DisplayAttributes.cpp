#include "overlay/DisplayAttributes.h"

namespace osd::overlay {

QStringList ColorModeCaptions() {
  return {QStringLiteral("前景色"),         QStringLiteral("背景色"),         QStringLiteral("前景色加背景边"),
          QStringLiteral("背景色加前景边"), QStringLiteral("前景色加背景底"), QStringLiteral("背景色加前景底"),
          QStringLiteral("无前景色仅背景边"), QStringLiteral("无背景色仅前景边")};
}

QStringList MagnificationCaptions() {
  return {QStringLiteral("不放大"), QStringLiteral("两倍放大"), QStringLiteral("三倍放大"), QStringLiteral("四倍放大")};
}

QStringList FontMatrixCaptions() { return {QStringLiteral("16点阵字库"), QStringLiteral("24点阵字库")}; }

uint8_t TextAttributes(const TextAttributeChoice& c) {
  int byte = (c.magnification & 3) * 16 + (c.fontMatrix & 1) * 8 + (c.colorMode & 7);
  if (c.autoAlign) byte |= 0x40;
  if (c.autoWrap) byte |= 0x80;
  return static_cast<uint8_t>(byte);
}

TextAttributeChoice SplitTextAttributes(uint8_t a) {
  return {(a & 0x80) != 0, (a & 0x40) != 0, (a >> 4) & 3, (a >> 3) & 1, a & 7};
}

uint8_t CharSpacing(int rowSpacing, int columnSpacing) {
  return static_cast<uint8_t>((rowSpacing & 15) * 16 + (columnSpacing & 15));
}

}  // namespace osd::overlay
