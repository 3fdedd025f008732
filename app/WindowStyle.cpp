#include "app/WindowStyle.h"

namespace osd::app {

namespace style {

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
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
