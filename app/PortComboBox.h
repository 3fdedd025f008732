#pragma once
#include <QComboBox>
#include <functional>

namespace osd::app {

// The port list: refreshes what each item maps to just before the list opens,
// since adapters come and go while the program runs.
class PortComboBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

  std::function<void()> beforePopup;

  void showPopup() override {
    if (beforePopup) beforePopup();
    QComboBox::showPopup();
  }
};

}  // namespace osd::app
