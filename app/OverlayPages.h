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
// the start and built when first needed: the first page at once (but for its
// hidden sub-pages), the rest when the window has them built (BuildAll,
// right after its first paint) or a page is asked for. Whatever reads a page's controls takes the page from
// here, which builds it first if it is not built yet, with every start value
// as if it had been built with the window.
class OverlayPages : public QObject {
 public:
  // imageBuilt runs on the picture page once it is built (the window draws
  // its preview there).
  OverlayPages(QTabWidget& tabs, PageContext& context, std::function<void(ImagePage&)> imageBuilt);

  BlockPage& Blocks();
  StringPage& Strings();
  ImagePage& Image();
  ControlPage& Control();
  UserPage& User();

  bool AllBuilt() const;
  void BuildAll();
  // The picture page if it is built, else nullptr.
  ImagePage* BuiltImage();

 private:
  enum Index { kBlock, kString, kImage, kControl, kUser, kCount };
  template <class P>
  P& Get(Index index);

  PageContext& context_;
  std::function<void(ImagePage&)> imageBuilt_;
  std::array<PageSlot*, kCount> slots_{};
};

}  // namespace osd::app
