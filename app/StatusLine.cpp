#include "app/StatusLine.h"

namespace osd::app {

StatusLine::StatusLine(const QString& text) : QLabel(text) { setObjectName(QStringLiteral("StatusLine")); }

void StatusLine::ShowStatus(const QString& text) {
  // The line itself is disabled with the rest of the window.
  QWidget* shown = window();
  if (shown->isVisible() && isEnabled()) {
    shown->raise();
    shown->activateWindow();
  }
  setText(text);
  setToolTip(QString());
}

}  // namespace osd::app
