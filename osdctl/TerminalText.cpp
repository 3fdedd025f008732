/*
 * Measures, pads and cuts text by terminal columns, working on whole code points so that a
 * surrogate pair counts as one character.
 */
#include "osdctl/TerminalText.h"

#include <QList>

namespace osd::osdctl {

namespace {

// The wide ranges that matter here: CJK punctuation, letters and syllables,
// and the full-width forms.
int WidthOf(char32_t c) {
  const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                    (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                    (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
  return wide ? 2 : 1;
}

}  // namespace

int DisplayWidth(const QString& text) {
  int width = 0;
  for (const char32_t c : text.toUcs4()) width += WidthOf(c);
  return width;
}

QString PadTo(const QString& text, int width) {
  // Text already as wide as width or wider comes back uncut; FitTo does the cutting.
  const int missing = width - DisplayWidth(text);
  return missing > 0 ? text + QString(missing, QLatin1Char(' ')) : text;
}

QString FitTo(const QString& text, int width) {
  QString fitted;
  int used = 0;
  for (const char32_t c : text.toUcs4()) {
    used += WidthOf(c);
    // A wide character is not split: two of them cut to 3 columns leave one, 2 columns wide.
    if (used > width) break;
    fitted += QString::fromUcs4(&c, 1);
  }
  return fitted;
}

}  // namespace osd::osdctl
