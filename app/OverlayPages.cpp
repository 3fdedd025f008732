/*
 * Fills the tab widget with five slots, each holding the builder of its page, and builds a page on
 * the first request for it. The accessors go through the slots, which build once and then return
 * the same page. The callbacks given to pages use these accessors too, so a change on one page can
 * build another. The block page has a second stage, its hidden sub-pages, which Blocks()
 * completes.
 */
#include "app/OverlayPages.h"

#include <QTabWidget>
#include <algorithm>

#include "app/BlockPage.h"
#include "app/ControlFactory.h"
#include "app/ControlPage.h"
#include "app/ImagePage.h"
#include "app/MeasuredWhenShown.h"
#include "app/PageSlot.h"
#include "app/StringPage.h"
#include "app/UserPage.h"

namespace osd::app {

OverlayPages::OverlayPages(QTabWidget& tabs, PageContext& context, std::function<void(ImagePage&)> imageBuilt)
    : QObject(&tabs), context_(context), imageBuilt_(std::move(imageBuilt)) {
  const auto previewListChanged = [this] { Image().ComboImageSelectChange(); };
  const std::array<std::function<QWidget*()>, kCount> builders{
      [this] { return new BlockPage(context_); },
      [this] { return new StringPage(context_); },
      [this] {
        auto* page = new ImagePage(context_);
        // Runs before the slot has stored the page, so imageBuilt must work on the page it is
        // handed: calling Image() from it would enter this builder again.
        imageBuilt_(*page);
        return page;
      },
      [this, previewListChanged] { return new ControlPage(context_, previewListChanged); },
      [this, previewListChanged] {
        return new UserPage(context_, {[this] { Control().ClearWholeScreen(); }, previewListChanged});
      },
  };
  // A doubled "&" in a tab caption shows as one "&".
  // The window owns their texts.
  const std::array<const char*, kCount> captions{
      QT_TRANSLATE_NOOP("osd::app::MainWindow", "日期&&时间叠加"), QT_TRANSLATE_NOOP("osd::app::MainWindow", "字符串叠加"),
      QT_TRANSLATE_NOOP("osd::app::MainWindow", "图象&&光标叠加"), QT_TRANSLATE_NOOP("osd::app::MainWindow", "控制叠加"),
      QT_TRANSLATE_NOOP("osd::app::MainWindow", "其他应用&&演示")};
  for (int i = 0; i < kCount; ++i) {
    slots_[i] = new MeasuredWhenShown<PageSlot>(builders[i]);
    controls::AddTab(&tabs, slots_[i], captions[i]);
  }
  slots_[kBlock]->Page();  // the page shown first
}

// The cast is unchecked: P has to be the class that the builder at this index creates.
template <class P>
P& OverlayPages::Get(Index index) {
  return *static_cast<P*>(slots_[index]->Page());
}

BlockPage& OverlayPages::Blocks() {
  BlockPage& page = Get<BlockPage>(kBlock);
  page.BuildHiddenSubPages();
  return page;
}
StringPage& OverlayPages::Strings() { return Get<StringPage>(kString); }
ImagePage& OverlayPages::Image() { return Get<ImagePage>(kImage); }
ControlPage& OverlayPages::Control() { return Get<ControlPage>(kControl); }
UserPage& OverlayPages::User() { return Get<UserPage>(kUser); }

bool OverlayPages::AllBuilt() const {
  // The order matters: asking a slot for its page builds it, so the block page is asked only once
  // every slot is known to be built.
  return std::all_of(slots_.begin(), slots_.end(), [](const PageSlot* slot) { return slot->IsBuilt(); }) &&
         static_cast<BlockPage*>(slots_[kBlock]->Page())->HiddenSubPagesBuilt();
}

void OverlayPages::BuildAll() {
  for (PageSlot* slot : slots_) slot->Page();
  Blocks();
}

ImagePage* OverlayPages::BuiltImage() {
  return slots_[kImage]->IsBuilt() ? &Image() : nullptr;
}

}  // namespace osd::app
