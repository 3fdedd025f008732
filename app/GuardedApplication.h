#pragma once
#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace osd::app {

// An error that escapes an event handler is shown in a box and the program
// goes on, instead of ending without a word.
class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      QMessageBox::critical(nullptr, applicationDisplayName(), QString::fromLocal8Bit(error.what()));
    } catch (...) {
      QMessageBox::critical(nullptr, applicationDisplayName(), translate("osd::app::GuardedApplication", "未知错误"));
    }
    return false;
  }
};

}  // namespace osd::app
