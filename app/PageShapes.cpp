/*
 * Turns the numbers and choices in the overlay pages' controls into rectangles with labels, and
 * writes a moved or resized rectangle back as numbers. Read() calls one function per kind of area,
 * and each looks its controls up by object name and gives no shape when a value it needs cannot be
 * used. A shape carries its page and the names of its edits, which is how Place() finds where to
 * write. Nothing is cached between readings but the page pointers.
 */
#include "app/PageShapes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>

#include "app/BlockPage.h"
#include "app/ControlPage.h"
#include "app/ImagePage.h"
#include "app/OverlayPages.h"
#include "app/StringPage.h"
#include "app/UserPage.h"
#include "overlay/BannerCommand.h"
#include "overlay/FrameBitmap.h"
#include "text/IntegerText.h"

namespace osd::app {

using layout::Form;
using layout::Shape;

namespace {

// This order is shared by pages_, the rows of kSources and the tabs themselves, so a page moved in
// one has to move in all.
enum PageIndex { kBlock, kString, kImage, kControl, kUser };

// The information area page's selectors, by sub-page.
const char* const kAreaSelectors[] = {"ComboDateTimeSelect", "ComboSwitchSelect", "ComboInfoSelect",
                                      "ComboTextSelect"};

// One row per page, in PageIndex order. Places left over in a row are null and Sources() skips
// them.
const char* const kSources[][12] = {
    {"EditBlockLeft", "EditBlockTop", "EditBlockRight", "EditBlockBottom", "PageBlock", "ComboDateTimeSelect",
     "ComboSwitchSelect", "ComboInfoSelect", "ComboTextSelect"},
    {"EditStringLeft", "EditStringTop", "EditStringRight", "EditStringBottom"},
    {"EditImageLeft", "EditImageTop", "EditImageWidth", "EditImageHeight", "CheckImageSize", "EditCircleLeft",
     "EditCircleTop", "ComboCircleRadius", "EditAviLeft", "EditAviTop", "CheckAviSize"},
    {"EditClearLeft", "EditClearTop", "EditClearRight", "EditClearBottom", "EditLineLeft", "EditLineTop",
     "EditLineLength", "ComboLineWidth", "ComboLineMode"},
    {"EditAdLeft", "EditAdRight", "EditAdBottom", "ComboAdSize", "ComboAdFont"},
};

// Rows of one line of text before magnification; the banner picks the entry by its font choice.
constexpr int kFontDots[] = {16, 24};

// Searches all descendants for both the name and the type, and gives nullptr when either differs.
// The object names are therefore a contract with the pages: renaming a control there cuts it off
// here without a compile error.
template <class W>
W* Control(const QWidget* page, const QString& name) {
  return page->findChild<W*>(name);
}

std::optional<int> Number(const QString& text) {
  const std::optional<int32_t> value = text::IntegerText(text);
  if (!value) return std::nullopt;
  return *value;
}

// An edit that is not found reads the same as one without a valid number.
std::optional<int> Number(const QWidget* page, const QString& edit) {
  const auto* control = Control<QLineEdit>(page, edit);
  return control ? Number(control->text()) : std::nullopt;
}

// A list that is not found counts as its first entry.
int Index(const QWidget* page, const char* list) {
  const auto* control = Control<QComboBox>(page, QLatin1String(list));
  return control ? control->currentIndex() : 0;
}

bool Checked(const QWidget* page, const char* box) {
  const auto* control = Control<QAbstractButton>(page, QLatin1String(box));
  return control && control->isChecked();
}

QStringList Names(std::initializer_list<const char*> names) {
  QStringList list;
  for (const char* name : names) list << QLatin1String(name);
  return list;
}

// A tab's caption as it shows: "&&" is one "&", a lone "&" marks a shortcut.
QString ShownCaption(const QString& caption) {
  QString shown;
  for (int i = 0; i < caption.size(); ++i) {
    // The increment steps over the "&", so the character after it is copied whatever it is: "A&&B"
    // gives "A&B" and "A&B" gives "AB". An "&" at the very end has nothing after it and is
    // dropped.
    if (caption[i] == QLatin1Char('&') && ++i == caption.size()) break;
    shown += caption[i];
  }
  return shown;
}

}  // namespace

// Blocks() builds the hidden sub-pages as well, so their controls can be found by name. The pages
// and the tab widget are not owned and must outlive this object.
PageShapes::PageShapes(OverlayPages& pages, const QTabWidget& tabs, QString appDirectory)
    : tabs_(tabs), appDirectory_(std::move(appDirectory)) {
  pages_ = {&pages.Blocks(), &pages.Strings(), &pages.Image(), &pages.Control(), &pages.User()};
}

// The page index serves as the tab index too, which holds as long as the overlay pages are the
// first tabs and in this order.
QString PageShapes::PageName(int page) const { return ShownCaption(tabs_.tabText(page)); }

QString PageShapes::Label(int page, const QString& part) const {
  return part.isEmpty() ? PageName(page) : tr("%1：%2").arg(PageName(page), part);
}

PageShapes::Reading PageShapes::Read() const {
  Reading reading;
  // Every area ends up either among the shapes or, by its label, among the invalid ones. Shapes
  // keep the order of the calls below.
  const auto add = [&reading](std::optional<Shape> shape, const QString& label) {
    if (!shape) {
      reading.invalid << label;
      return;
    }
    shape->label = label;
    reading.shapes.push_back(std::move(*shape));
  };
  const QWidget* block = pages_[kBlock];
  const int subPage = Control<QTabWidget>(block, QStringLiteral("PageBlock"))->currentIndex();
  // The selector belongs to the sub-page now open, so the label follows both the sub-page and its
  // choice. With no sub-page current the index is -1 and the label is the page name alone.
  const auto* selector =
      subPage >= 0 && subPage < 4 ? Control<QComboBox>(block, QLatin1String(kAreaSelectors[subPage])) : nullptr;
  add(InfoArea(), Label(kBlock, selector ? selector->currentText() : QString()));
  add(StringArea(), Label(kString, {}));
  add(PictureArea(false), Label(kImage, tr("图象")));
  add(PictureArea(true), Label(kImage, tr("光标")));
  add(CircleArea(), Label(kImage, tr("圆形")));
  bool withoutFirstFrame = false;
  const QString animation = Label(kImage, tr("动画"));
  // The flag is tested after the call has set it. A first frame without a usable size is reported
  // apart; bad position numbers or an empty frame list leave the flag false and go to the invalid
  // labels through add.
  if (std::optional<Shape> shape = AnimationArea(withoutFirstFrame); withoutFirstFrame) reading.withoutFirstFrame = animation;
  else add(std::move(shape), animation);
  add(ClearArea(), Label(kControl, tr("区域")));
  add(LineArea(), Label(kControl, tr("直线")));
  add(BannerArea(), Label(kUser, tr("广告条")));
  return reading;
}

QList<QWidget*> PageShapes::Sources() const {
  QList<QWidget*> sources;
  for (int page = 0; page < static_cast<int>(pages_.size()); ++page)
    for (const char* name : kSources[page])
      if (name)
        if (auto* control = Control<QWidget>(pages_[page], QLatin1String(name))) sources << control;
  return sources;
}

void PageShapes::Place(const Shape& shape, const QRect& area) const {
  // The values come in the order of shape.edits, so each shape's list of names must keep the order
  // its form expects.
  const QList<int> values = layout::ValuesFor(shape, area);
  for (int i = 0; i < shape.edits.size() && i < values.size(); ++i) {
    auto* edit = Control<QLineEdit>(pages_[shape.page], shape.edits[i]);
    const QString typed = QString::number(values[i]);
    // Nothing can be typed into a disabled edit, as while a download runs.
    if (!edit || !edit->isEnabled() || edit->text() == typed) continue;
    // Inserting over the selection applies the edit's validator and emits textEdited, neither of
    // which setText does. The edits change one after another, so a handler can see new values
    // beside old ones.
    edit->selectAll();
    edit->insert(typed);
  }
}

// The edits must be named in the order left, top, right, bottom. The minimum is only recorded in
// the shape; typed corners closer together than that still give a shape.
std::optional<Shape> PageShapes::Corners(int page, const char* id, const QStringList& edits, int minimum) const {
  const auto x1 = Number(pages_[page], edits[0]), y1 = Number(pages_[page], edits[1]);
  const auto x2 = Number(pages_[page], edits[2]), y2 = Number(pages_[page], edits[3]);
  if (!x1 || !y1 || !x2 || !y2) return std::nullopt;
  Shape shape;
  shape.id = QLatin1String(id);
  shape.page = page;
  shape.form = Form::Corners;
  // Both corners belong to the area: 100 and 20 typed as left and right give columns 20 to 100, 81
  // wide. The swapped flags keep the typed order, which the sorted area no longer shows.
  shape.area = QRect(QPoint(std::min(*x1, *x2), std::min(*y1, *y2)), QPoint(std::max(*x1, *x2), std::max(*y1, *y2)));
  shape.edges = layout::kLeft | layout::kTop | layout::kRight | layout::kBottom;
  shape.minimum = {minimum, minimum};
  shape.edits = edits;
  shape.xSwapped = *x1 > *x2;
  shape.ySwapped = *y1 > *y2;
  return shape;
}

std::optional<Shape> PageShapes::InfoArea() const {
  return Corners(kBlock, "block", Names({"EditBlockLeft", "EditBlockTop", "EditBlockRight", "EditBlockBottom"}), 1);
}

// The string needs its left below its right and its top below its bottom.
std::optional<Shape> PageShapes::StringArea() const {
  // Equal corners already cover one column, so left 20 and right 21 make the narrowest valid
  // string area, two columns wide; the same goes for rows.
  return Corners(kString, "string", Names({"EditStringLeft", "EditStringTop", "EditStringRight", "EditStringBottom"}),
                 2);
}

// The area control takes its corners in either order.
std::optional<Shape> PageShapes::ClearArea() const {
  return Corners(kControl, "clear", Names({"EditClearLeft", "EditClearTop", "EditClearRight", "EditClearBottom"}), 1);
}

// The picture at its size in the preview, doubled when asked; the cursor at
// the same place and size, never magnified.
std::optional<Shape> PageShapes::PictureArea(bool cursor) const {
  const QWidget* page = pages_[kImage];
  const auto x = Number(page, QStringLiteral("EditImageLeft")), y = Number(page, QStringLiteral("EditImageTop"));
  const auto w = Number(page, QStringLiteral("EditImageWidth")), h = Number(page, QStringLiteral("EditImageHeight"));
  if (!x || !y || !w || !h || *w < 1 || *h < 1) return std::nullopt;
  // A 32 by 16 picture with the box checked covers 64 by 32, while the cursor stays 32 by 16.
  const int scale = !cursor && Checked(page, "CheckImageSize") ? 2 : 1;
  Shape shape;
  shape.id = cursor ? QStringLiteral("cursor") : QStringLiteral("picture");
  shape.page = kImage;
  shape.form = Form::Anchored;
  shape.area = QRect(*x, *y, *w * scale, *h * scale);
  // Picture and cursor share these two edits, so placing either one moves both. The size edits are
  // left out and Place() never writes them.
  shape.edits = Names({"EditImageLeft", "EditImageTop"});
  return shape;
}

std::optional<Shape> PageShapes::CircleArea() const {
  const QWidget* page = pages_[kImage];
  const auto x = Number(page, QStringLiteral("EditCircleLeft")), y = Number(page, QStringLiteral("EditCircleTop"));
  const auto* radii = Control<QComboBox>(page, QStringLiteral("ComboCircleRadius"));
  const std::optional<int> r = Number(radii ? radii->currentText() : QString());
  if (!x || !y || !r || *r < 1) return std::nullopt;
  Shape shape;
  shape.id = QStringLiteral("circle");
  shape.page = kImage;
  shape.form = Form::Centred;
  // The radius reaches out on both sides of the centre pixel: centre 50 and radius 10 cover 40 to
  // 60, 21 pixels.
  shape.area = QRect(*x - *r, *y - *r, 2 * *r + 1, 2 * *r + 1);
  shape.edits = Names({"EditCircleLeft", "EditCircleTop"});
  return shape;
}

// The animation at the size of its first frame's file, as the command sends
// it, doubled when asked.
std::optional<Shape> PageShapes::AnimationArea(bool& withoutFirstFrame) const {
  const QWidget* page = pages_[kImage];
  const auto x = Number(page, QStringLiteral("EditAviLeft")), y = Number(page, QStringLiteral("EditAviTop"));
  const auto* frames = Control<QTreeWidget>(page, QStringLiteral("ListAviImage"));
  if (!x || !y || !frames || frames->topLevelItemCount() == 0) return std::nullopt;
  const overlay::FrameBitmapCheck first =
      overlay::CheckFrameBitmap(overlay::FrameFilePath(appDirectory_, frames->topLevelItem(0)->text(0)));
  // Set only once the position is valid and a first frame is listed; the earlier return leaves the
  // caller's value alone, so the caller starts it at false.
  withoutFirstFrame = first.result != overlay::FrameCheck::Accepted || first.width < 1 || first.height < 1;
  if (withoutFirstFrame) return std::nullopt;
  const int scale = Checked(page, "CheckAviSize") ? 2 : 1;
  Shape shape;
  shape.id = QStringLiteral("animation");
  shape.page = kImage;
  shape.form = Form::Anchored;
  shape.area = QRect(*x, *y, first.width * scale, first.height * scale);
  shape.edits = Names({"EditAviLeft", "EditAviTop"});
  return shape;
}

// A horizontal line grows down by its width, a vertical one to the right;
// dragging its far end changes its length.
std::optional<Shape> PageShapes::LineArea() const {
  const QWidget* page = pages_[kControl];
  const auto x = Number(page, QStringLiteral("EditLineLeft")), y = Number(page, QStringLiteral("EditLineTop"));
  const auto length = Number(page, QStringLiteral("EditLineLength"));
  if (!x || !y || !length || *length < 1) return std::nullopt;
  // The first entry of the list is a width of 1.
  const int width = Index(page, "ComboLineWidth") + 1;
  Shape shape;
  shape.id = QStringLiteral("line");
  shape.page = kControl;
  shape.form = Form::Line;
  shape.vertical = Index(page, "ComboLineMode") == 1;
  // At 10, 20 with length 100 and width 3, a horizontal line covers columns 10 to 109 and rows 20
  // to 22; a vertical one swaps the two sizes.
  shape.area = shape.vertical ? QRect(*x, *y, width, *length) : QRect(*x, *y, *length, width);
  shape.edges = shape.vertical ? layout::kBottom : layout::kRight;
  shape.edits = Names({"EditLineLeft", "EditLineTop", "EditLineLength"});
  return shape;
}

// The strip one line of text high between the boundaries, its bottom row the
// gap above the field's last row; the gap stays within what the banner takes.
std::optional<Shape> PageShapes::BannerArea() const {
  const QWidget* page = pages_[kUser];
  const auto left = Number(page, QStringLiteral("EditAdLeft")), right = Number(page, QStringLiteral("EditAdRight"));
  const auto gap = Number(page, QStringLiteral("EditAdBottom"));
  if (!left || !right || !gap) return std::nullopt;
  // The second font at the second size gives 24 * 2 = 48 rows.
  const int height = kFontDots[Index(page, "ComboAdFont") == 1 ? 1 : 0] * (Index(page, "ComboAdSize") + 1);
  const int bottom = layout::Field().bottom() - *gap;
  Shape shape;
  shape.id = QStringLiteral("banner");
  shape.page = kUser;
  shape.form = Form::Strip;
  // The bottom row is included, hence the + 1: a bottom row of 565 and a height of 48 put the top
  // at 518.
  shape.area = QRect(QPoint(std::min(*left, *right), bottom - height + 1), QPoint(std::max(*left, *right), bottom));
  // The largest gap puts the strip at its highest, and the bounds start at that strip's top row.
  // They end at the field's last row, where the gap is 0. A larger gap typed by hand is not
  // clamped here.
  const int highestBottom = layout::Field().bottom() - overlay::kMaxBottomDistance;
  shape.bounds = QRect(QPoint(0, highestBottom - height + 1), layout::Field().bottomRight());
  shape.edges = layout::kLeft | layout::kRight;
  shape.minimum = {2, 1};
  shape.edits = Names({"EditAdLeft", "EditAdRight", "EditAdBottom"});
  return shape;
}

}  // namespace osd::app
