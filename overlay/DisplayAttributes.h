#pragma once
#include <QStringList>
#include <cstdint>

namespace osd::overlay {

// The display attributes every text the chip draws carries. In each list the
// item index is the code sent.
QStringList ColorModeCaptions();      // eight colour modes, codes 0..7
// The code of a colour mode caption in the language loaded now or in Chinese
// (a list row written before the language changed); -1 for no caption.
int ColorModeCode(const QString& caption);
QStringList MagnificationCaptions();  // codes 0..3
QStringList FontMatrixCaptions();     // 16-dot 0, 24-dot 1

struct TextAttributeChoice {
  bool autoWrap = false;
  bool autoAlign = false;
  int magnification = 0;  // 0..3
  int fontMatrix = 0;     // 0..1
  int colorMode = 0;      // 0..7
};

// Bit 7 auto wrap, bit 6 auto align, bits 5-4 magnification, bit 3 font,
// bits 2-0 colour. Codes out of range are masked to their field.
uint8_t TextAttributes(const TextAttributeChoice& choice);
TextAttributeChoice SplitTextAttributes(uint8_t attributes);

// Row spacing in the high nibble, column spacing in the low one (each 0..15).
uint8_t CharSpacing(int rowSpacing, int columnSpacing);

}  // namespace osd::overlay
