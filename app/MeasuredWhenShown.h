#pragma once
#include <QSize>

namespace osd::app {

// A page of a tab widget that gives its size only once it is shown. A tab
// widget asks every page for its size, which measures every control of every
// page, and most of the controls at start-up are on pages not shown. The
// window's size is fixed, so a page that is not shown has nothing to tell
// yet; when it is shown, its size counts as usual.
template <class Page>
class MeasuredWhenShown final : public Page {
 public:
  using Page::Page;

  QSize sizeHint() const override { return this->isHidden() ? QSize(0, 0) : Page::sizeHint(); }
  QSize minimumSizeHint() const override { return this->isHidden() ? QSize(0, 0) : Page::minimumSizeHint(); }
};

}  // namespace osd::app
