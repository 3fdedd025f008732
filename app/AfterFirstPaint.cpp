#include "app/AfterFirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace osd::app {

namespace {

// Events by which a user acts on the window.
bool IsUserInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

AfterFirstPaint::AfterFirstPaint(QWidget& window, std::function<void()> task)
    : QObject(&window), window_(&window), task_(std::move(task)) {
  qApp->installEventFilter(this);
}

AfterFirstPaint::~AfterFirstPaint() { StopWatching(); }

void AfterFirstPaint::RunNow() {
  if (HasRun()) return;
  StopWatching();
  // Taken out first: whatever the task does (a message box serves events)
  // cannot start it again.
  const std::function<void()> task = std::move(task_);
  task_ = nullptr;
  task();
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Paint && !queued_) {
    // Queued, so the paint is done and on screen before the task runs.
    queued_ = true;
    QMetaObject::invokeMethod(this, &AfterFirstPaint::RunNow, Qt::QueuedConnection);
  } else if (IsUserInput(*event)) {
    RunNow();
  }
  return false;
}

void AfterFirstPaint::StopWatching() {
  if (qApp) qApp->removeEventFilter(this);
}

}  // namespace osd::app
