#include "app/PageSlot.h"

#include <QVBoxLayout>

namespace osd::app {

PageSlot::PageSlot(std::function<QWidget*()> build) : build_(std::move(build)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

QWidget* PageSlot::Page() {
  if (page_) return page_;
  page_ = build_();
  build_ = nullptr;
  layout()->addWidget(page_);
  // A page built into a hidden slot is shown with it; one built into a slot
  // on screen is shown now, not an event later.
  if (isVisible()) page_->show();
  return page_;
}

void PageSlot::showEvent(QShowEvent* event) {
  Page();
  QWidget::showEvent(event);
}

}  // namespace osd::app
