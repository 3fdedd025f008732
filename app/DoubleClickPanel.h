#pragma once
#include <QFrame>
#include <QMouseEvent>

namespace osd::app {

// A plain panel that reports double clicks; single clicks do nothing.
class DoubleClickPanel : public QFrame {
  Q_OBJECT
 public:
  using QFrame::QFrame;

 signals:
  void doubleClicked();

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
  }
};

}  // namespace osd::app
