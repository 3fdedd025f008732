#include "app/WindowStyle.h"

#include <QFontDatabase>
#include <algorithm>

namespace osd::app {

namespace style {

QFont WindowFont() {
  // A font of several families makes the font system look for fallbacks of
  // the whole list when the font is first used, which costs start-up
  // milliseconds. The list only says which face comes first, so the first
  // one installed is asked for alone.
  static const QStringList preferred{QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"),
                                     QStringLiteral("Noto Sans CJK SC")};
  static const QStringList families = [] {
    const QStringList installed = QFontDatabase::families();
    const auto first = std::find_if(preferred.begin(), preferred.end(),
                                    [&installed](const QString& family) { return installed.contains(family); });
    return first != preferred.end() ? QStringList{*first} : preferred;
  }();
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(16);
  return font;
}

QStringList OpenDialogFilters() {
  // "*" rather than "*.*": files without an extension are files too.
  return {QStringLiteral("Text Files (*.txt)"), QStringLiteral("Font Files (*.font)"),
          QStringLiteral("Bitmap Files (*.bmp)"), QStringLiteral("All Files (*)")};
}

}  // namespace style

}  // namespace osd::app
