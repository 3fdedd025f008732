#pragma once
#include <QObject>
#include <functional>

class QWidget;

namespace osd::app {

// Runs a task once: right after the window's first paint is done, or before
// the first user input reaches the program, whichever comes first. Work the
// window does not need in order to appear goes here: it is done before the
// window can be touched. RunNow runs it at once if it has not run (for a
// window that is never shown).
class AfterFirstPaint : public QObject {
 public:
  AfterFirstPaint(QWidget& window, std::function<void()> task);
  ~AfterFirstPaint() override;

  void RunNow();
  bool HasRun() const { return !task_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StopWatching();

  QWidget* window_;
  std::function<void()> task_;  // empty once it has run
  bool queued_ = false;
};

}  // namespace osd::app
