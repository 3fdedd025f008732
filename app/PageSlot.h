#pragma once
#include <QWidget>
#include <functional>

namespace osd::app {

// The place of one page in a tab widget, holding the page once it is built.
// The page is built the first time it is asked for or its tab is shown,
// whichever comes first, and fills the slot from then on.
class PageSlot : public QWidget {
 public:
  explicit PageSlot(std::function<QWidget*()> build);

  // The page, built first if it is not yet.
  QWidget* Page();
  bool IsBuilt() const { return page_ != nullptr; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::function<QWidget*()> build_;
  QWidget* page_ = nullptr;
};

}  // namespace osd::app
