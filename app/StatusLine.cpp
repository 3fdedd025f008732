#include "app/StatusLine.h"

namespace osd::app {

StatusLine::StatusLine(const QString& text) : QLabel(text) { setObjectName(QStringLiteral("StatusLine")); }

void StatusLine::ShowStatus(const QString& text) {
  QWidget* shown = window();
  if (shown->isVisible() && shown->isEnabled()) {
    shown->raise();
    shown->activateWindow();
  }
  setText(text);
  setToolTip(QString());
}

}  // namespace osd::app
