#pragma once
#include <QLineEdit>
#include <QMouseEvent>

namespace osd::app {

// An edit box that reports a mouse click, for boxes whose click picks a file.
class ClickableLineEdit : public QLineEdit {
  Q_OBJECT
 public:
  using QLineEdit::QLineEdit;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  }
};

}  // namespace osd::app
