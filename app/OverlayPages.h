#pragma once
#include <QObject>
#include <array>
#include <functional>

#include "app/PageContext.h"

class QTabWidget;

namespace osd::app {

class BlockPage;
class ControlPage;
class ImagePage;
class PageSlot;
class StringPage;
class UserPage;

// The five overlay pages of the window's page control, each in its tab from
// the start and built when first needed: the first page at once, the others
// right after the window is first painted and before any user input reaches
// the program, so the window appears sooner and is whole before it can be
// touched. Whatever reads a page's controls takes the page from here, which
// builds it first if it is not built yet, with every start value as if it
// had been built with the window.
class OverlayPages : public QObject {
 public:
  // imageBuilt runs on the picture page once it is built (the window draws
  // its preview there).
  OverlayPages(QTabWidget& tabs, PageContext& context, std::function<void(ImagePage&)> imageBuilt);
  ~OverlayPages() override;

  BlockPage& Blocks();
  StringPage& Strings();
  ImagePage& Image();
  ControlPage& Control();
  UserPage& User();

  bool AllBuilt() const;
  void BuildAll();
  // Builds the pages not built yet once the window has been painted for the
  // first time; any user input before that builds them first.
  void BuildRestAfterFirstPaint(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum Index { kBlock, kString, kImage, kControl, kUser, kCount };
  template <class P>
  P& Get(Index index);
  void StopWatching();

  PageContext& context_;
  std::function<void(ImagePage&)> imageBuilt_;
  std::array<PageSlot*, kCount> slots_{};
  QWidget* window_ = nullptr;  // until its first paint
};

}  // namespace osd::app
