// The screen layout window: the areas the pages describe, dragged and typed.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

#include "Acknowledgement.h"
#include "WindowFixture.h"
#include "app/BlockPage.h"
#include "app/LayoutShape.h"
#include "app/ScreenLayout.h"
#include "app/ScreenLayoutView.h"

using namespace osd::app;
using osd::app::layout::Shape;

namespace {

// The values are passed to setCurrentIndex as tab indexes, so their order must be the order of the
// tabs in PageOsd.
enum Page { kBlockPage, kStringPage, kImagePage, kControlPage, kUserPage };

// The window on a scripted chip that takes every frame, with the screen
// layout opened from its button.
struct Layout : WindowFixture {
  // Found among the window's children after the click, so it is not deleted here.
  ScreenLayout* layout = nullptr;

  Layout() {
    AcknowledgeEveryFrame(link, 1);
    Find<QAbstractButton>("BtnScreenLayout")->click();
    layout = Find<ScreenLayout>("ScreenLayout");
  }

  ScreenLayoutView& View() const { return layout->View(); }
  void ShowPage(int page) const { Find<QTabWidget>("PageOsd")->setCurrentIndex(page); }
  // Empty when no listed shape has the id, which is how the tests see that an outline is not
  // shown.
  std::optional<QRect> Area(const char* id) const {
    for (const Shape& shape : View().Shapes())
      if (shape.id == QLatin1String(id)) return shape.area;
    return std::nullopt;
  }
  QString Text(const char* edit) const { return Find<QLineEdit>(edit)->text(); }
  QStringList Texts(std::initializer_list<const char*> edits) const {
    QStringList texts;
    for (const char* edit : edits) texts << Text(edit);
    return texts;
  }

  // A press, a move and a release of the left button on the view, in view pixels.
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers);
    Mouse(QEvent::MouseMove, to, Qt::LeftButton, modifiers);
    Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
  }
  // sendEvent returns after the view has handled the event, so the edits can be read straight
  // away. The buttons argument is the state after the event, hence NoButton for a release.
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) const {
    QMouseEvent event(type, QPointF(at), View().mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, modifiers);
    QCoreApplication::sendEvent(&View(), &event);
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&View(), &event);
  }
};

// Left, top, right, bottom: the same order as the expected corners and the starting values, which
// are matched to these edits by index.
const std::initializer_list<const char*> kStringCorners = {"EditStringLeft", "EditStringTop", "EditStringRight",
                                                           "EditStringBottom"};

// Where every widget shown in the window lies, but the one left out.
QStringList Placement(QWidget& window, const QWidget* leftOut) {
  // Positions are mapped to the window, so a widget also counts as moved when only one of its
  // parents shifted.
  QStringList placed;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w == leftOut || !w->isVisible()) continue;
    const QRect at(w->mapTo(&window, QPoint()), w->size());
    placed << QStringLiteral("%1 %2 %3,%4 %5x%6")
                  .arg(QLatin1String(w->metaObject()->className()), w->objectName())
                  .arg(at.x())
                  .arg(at.y())
                  .arg(at.width())
                  .arg(at.height());
  }
  return placed;
}

}  // namespace

TEST(ScreenLayout, IsMadeOnlyWhenAskedForAndItsButtonMovesNoControl) {
  WindowFixture f;
  EXPECT_EQ(f.window->findChild<ScreenLayout*>(), nullptr);
  // Shown and given its events first, because the layouts have to settle before any geometry is
  // compared.
  f.window->show();
  QApplication::processEvents();
  auto* tabs = f.Find<QTabWidget>("PageOsd");
  auto* button = f.Find<QAbstractButton>("BtnScreenLayout");
  ASSERT_EQ(tabs->cornerWidget(Qt::TopRightCorner), button);
  EXPECT_EQ(button->text(), "屏幕布局…");
  EXPECT_EQ(button->toolTip(), "屏幕布局…");
  EXPECT_TRUE(button->isVisible());
  EXPECT_FALSE(button->geometry().intersects(tabs->tabBar()->geometry()));

  const auto withButton = Placement(*f.window, button);
  // Taking the corner widget out does not delete the button, so it can be put back below. In
  // between, the other visible widgets must lie exactly where they lay with it.
  tabs->setCornerWidget(nullptr, Qt::TopRightCorner);
  QApplication::processEvents();
  const auto without = Placement(*f.window, button);
  EXPECT_EQ(without, withButton) << (without.join("\n") + "\n\n" + withButton.join("\n")).toStdString();
  tabs->setCornerWidget(button, Qt::TopRightCorner);

  button->click();
  auto* layout = f.window->findChild<ScreenLayout*>();
  ASSERT_NE(layout, nullptr);
  EXPECT_TRUE(layout->isWindow());
  EXPECT_TRUE(layout->isVisible());
  EXPECT_EQ(layout->windowModality(), Qt::NonModal);
  // Closing hides it; the button shows the same window again.
  layout->close();
  button->click();
  // The same pointer as before: closing must neither delete the window nor lead to a second one.
  EXPECT_EQ(f.window->findChild<ScreenLayout*>(), layout);
  EXPECT_TRUE(layout->isVisible());
}

TEST(ScreenLayout, OutlinesTheAreasOfEveryPage) {
  Layout l;
  // A QRect made from two points includes both, so this one is 566 - 422 + 1 = 145 points wide.
  // One made from a corner and a size, such as 10, 10, 40, 40, ends at 49.
  EXPECT_EQ(l.Area("block"), QRect(QPoint(422, 10), QPoint(566, 44)));
  EXPECT_EQ(l.Area("string"), QRect(QPoint(10, 10), QPoint(566, 502)));
  EXPECT_EQ(l.Area("picture"), QRect(10, 10, 40, 40));
  EXPECT_EQ(l.Area("cursor"), QRect(10, 10, 40, 40));
  EXPECT_EQ(l.Area("circle"), QRect(QPoint(0, 0), QPoint(20, 20)));  // radius 10 about (10, 10)
  EXPECT_EQ(l.Area("clear"), QRect(QPoint(0, 0), QPoint(575, 511)));
  EXPECT_EQ(l.Area("line"), QRect(10, 10, 100, 2));
  // 16-dot text doubled, its bottom row 10 above the last.
  EXPECT_EQ(l.Area("banner"), QRect(QPoint(10, 470), QPoint(566, 501)));
  // No frame files in the working folder: no size to show the animation at.
  EXPECT_FALSE(l.Area("animation"));

  // Doubles the picture from 40 to 80 points; the cursor at the same corner has to stay at 40.
  l.Tick("CheckImageSize", true);
  // Turns the line upright: its length of 100 becomes the height, and the width chosen next, 5
  // points, the thickness.
  l.Choose("ComboLineMode", 1);
  l.Choose("ComboLineWidth", 4);
  l.Choose("ComboAdFont", 1);
  l.Choose("ComboCircleRadius", 0);  // 5
  l.Type("EditClearLeft", "575");     // corners in either order
  l.Type("EditClearRight", "0");
  EXPECT_EQ(l.Area("picture"), QRect(10, 10, 80, 80));
  EXPECT_EQ(l.Area("cursor"), QRect(10, 10, 40, 40));
  EXPECT_EQ(l.Area("line"), QRect(10, 10, 5, 100));
  // The bottom row stays at 501 and the larger font grows the banner upwards: 454 to 501 is 48
  // rows, where 470 to 501 was 32.
  EXPECT_EQ(l.Area("banner"), QRect(QPoint(10, 454), QPoint(566, 501)));
  EXPECT_EQ(l.Area("circle"), QRect(QPoint(5, 5), QPoint(15, 15)));
  EXPECT_EQ(l.Area("clear"), QRect(QPoint(0, 0), QPoint(575, 511)));

  // The first frame's size, doubled when asked, once its file is there.
  ASSERT_TRUE(QDir(l.folder.path()).mkdir(QStringLiteral("动画")));
  ASSERT_TRUE(QFile::copy(QStringLiteral(OSD_TEST_DATA "/../../data/samples/animation/1.bmp"),
                          l.folder.filePath(QStringLiteral("动画/1.bmp"))));
  // With doubling on, an outline of 64 by 64 stands for a frame of 32 by 32.
  l.Tick("CheckAviSize", true);
  EXPECT_EQ(l.Area("animation"), QRect(10, 10, 64, 64));
}

TEST(ScreenLayout, DraggingTheStringRectangleTypesItsCorners) {
  // The start and the distance of the drag are in view pixels, the corners in screen points, so
  // the two differ by the zoom.
  struct Case {
    const char* what;
    int zoom;
    QPoint from, by;
    Qt::KeyboardModifiers modifiers;
    QStringList corners;
  };
  // The rectangle starts at (100, 100) to (300, 200). Snapping works on the distance, not on the
  // position: 13 and 5 become 16 and 8, so the left edge lands on 116, which is no multiple of 8.
  // A move past the edge keeps the size: the right edge stops at 575, 275 further on, and the left
  // one follows to 375. A resize moves only the grabbed edges, and the left edge stops at 299, one
  // point before the right.
  const Case cases[] = {
      {"moved by whole steps", 1, {200, 150}, {16, 8}, Qt::NoModifier, {"116", "108", "316", "208"}},
      {"snapped to whole steps", 1, {200, 150}, {13, 5}, Qt::NoModifier, {"116", "108", "316", "208"}},
      {"not snapped with Alt", 1, {200, 150}, {13, 5}, Qt::AltModifier, {"113", "105", "313", "205"}},
      {"at 2x, a point is two pixels", 2, {400, 300}, {32, 16}, Qt::NoModifier, {"116", "108", "316", "208"}},
      {"stopped at the field's edge", 1, {200, 150}, {1000, 1000}, Qt::NoModifier, {"375", "411", "575", "511"}},
      {"stopped at the field's start", 1, {200, 150}, {-1000, -1000}, Qt::NoModifier, {"0", "0", "200", "100"}},
      {"right edge resized", 1, {300, 150}, {40, 16}, Qt::NoModifier, {"100", "100", "340", "200"}},
      {"corner resized past the edge", 1, {300, 200}, {400, 400}, Qt::NoModifier, {"100", "100", "575", "511"}},
      {"left edge never passes the right", 1, {100, 150}, {400, 0}, Qt::NoModifier, {"299", "100", "300", "200"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh window for each case, so that no corner, zoom or selection carries over from the one
    // before.
    Layout l;
    l.ShowPage(kStringPage);
    for (const auto& [edit, text] : {std::pair{"EditStringLeft", "100"}, std::pair{"EditStringTop", "100"},
                                     std::pair{"EditStringRight", "300"}, std::pair{"EditStringBottom", "200"}})
      l.Type(edit, QString::fromLatin1(text));
    l.View().SetZoom(c.zoom);
    // Typing is what a drag does: every edit that changes is edited, not set.
    const QStringList kStart{"100", "100", "300", "200"};
    // Made after the starting corners are typed, so the spies count only what the drag does. A
    // QSignalSpy cannot be copied or moved, hence the pointers.
    std::vector<std::unique_ptr<QSignalSpy>> typed;
    for (const char* edit : kStringCorners)
      typed.push_back(std::make_unique<QSignalSpy>(l.Find<QLineEdit>(edit), &QLineEdit::textEdited));
    l.Drag(c.from, c.from + c.by, c.modifiers);
    EXPECT_EQ(l.Texts(kStringCorners), c.corners);
    // A changed corner is edited exactly once in the whole drag and an unchanged one not at all.
    // For the resized right edge, 300 to 340, the counts are 0, 0, 1, 0.
    for (size_t i = 0; i < typed.size(); ++i)
      EXPECT_EQ(typed[i]->count(), l.Texts(kStringCorners)[i] == kStart[i] ? 0 : 1);
    // The outline has to agree with the edits after the drag, not only the edits with the expected
    // text.
    EXPECT_EQ(l.Area("string"), QRect(QPoint(c.corners[0].toInt(), c.corners[1].toInt()),
                                      QPoint(c.corners[2].toInt(), c.corners[3].toInt())));
  }
}

TEST(ScreenLayout, EachAreaWritesItsOwnValues) {
  // The typed pairs prepare the page before the drag; the edits and values are what is read back
  // afterwards, in matching order.
  struct Case {
    const char* what;
    int page;
    std::vector<std::pair<const char*, const char*>> typed;
    QPoint from, by;
    std::vector<const char*> edits;
    QStringList values;
  };
  // The circle is stored by its centre: 10 + 96 = 106 and 10 + 40 = 50. The line covers 10 to 109,
  // so a grab at 109 takes its end, and 40 more makes the length 140. The banner stores its
  // distance from the bottom, which grows as it is dragged up: 10 + 200 is held at 50. In the last
  // case left lies right of right, and both move by 16 without being swapped: 300 to 316, 100 to
  // 116.
  const Case cases[] = {
      {"the circle's centre", kImagePage, {}, {10, 10}, {96, 40}, {"EditCircleLeft", "EditCircleTop"}, {"106", "50"}},
      {"the picture's corner", kImagePage, {}, {30, 30}, {24, 8}, {"EditImageLeft", "EditImageTop"}, {"34", "18"}},
      {"the line's length", kControlPage, {}, {109, 10}, {40, 0}, {"EditLineLeft", "EditLineLength"}, {"10", "140"}},
      {"the banner's gap, no more than 50", kUserPage, {}, {300, 480}, {0, -200}, {"EditAdLeft", "EditAdBottom"},
       {"10", "50"}},
      {"the banner's boundaries", kUserPage, {}, {300, 480}, {8, 0}, {"EditAdLeft", "EditAdRight"}, {"18", "574"}},
      {"the area control's corners in their order",
       kControlPage,
       {{"EditClearLeft", "300"}, {"EditClearRight", "100"}, {"EditClearBottom", "50"}},
       {200, 20},
       {16, 8},
       {"EditClearLeft", "EditClearTop", "EditClearRight", "EditClearBottom"},
       {"316", "8", "116", "58"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Layout l;
    l.ShowPage(c.page);
    for (const auto& [edit, text] : c.typed) l.Type(edit, QString::fromUtf8(text));
    l.Drag(c.from, c.from + c.by);
    QStringList values;
    for (const char* edit : c.edits) values << l.Text(edit);
    EXPECT_EQ(values, c.values);
  }
}

TEST(ScreenLayout, MovingTheInformationAreaStoresItInItsRecord) {
  Layout l;
  l.ShowPage(kBlockPage);
  // A move by -16 and 8: left 422 to 406, top 10 to 18, right 566 to 550, bottom 44 to 52.
  l.Drag({500, 20}, {484, 28});
  EXPECT_EQ(l.Texts({"EditBlockLeft", "EditBlockTop", "EditBlockRight", "EditBlockBottom"}),
            (QStringList{"406", "18", "550", "52"}));
  // Read from the page's stored records, since the edits could show the new corners without the
  // record having them.
  const auto& date = l.Find<BlockPage>("TabBlock")->records().dateTime[0].header;
  EXPECT_EQ(QRect(QPoint(date.left, date.top), QPoint(date.right, date.bottom)),
            QRect(QPoint(406, 18), QPoint(550, 52)));
  // The time record keeps its place; choosing it shows its outline.
  l.Choose("ComboDateTimeSelect", 1);
  EXPECT_EQ(l.Area("block"), QRect(QPoint(422, 54), QPoint(566, 88)));
  // With this page shown the last shape is expected to be the block, labelled after the record now
  // chosen.
  EXPECT_TRUE(l.View().Shapes().back().label.endsWith("设置时间"));
}

TEST(ScreenLayout, TheShownPagesOutlinesTakeTheDrag) {
  Layout l;
  // Inside both the string rectangle and the area control's.
  l.ShowPage(kControlPage);
  // The area control covers the whole screen and has no room to move, so this drag must change
  // nothing: not its own corners, and not the string rectangle under the same point.
  l.Drag({200, 200}, {216, 200});
  EXPECT_EQ(l.Text("EditClearLeft"), "0");  // held at the field's start
  EXPECT_EQ(l.Texts(kStringCorners), (QStringList{"10", "10", "566", "502"}));
  // Up to 300 it still covers (200, 200), so both areas lie under the pointer again. Only the
  // shown page decides which one takes the next drag.
  l.Type("EditClearRight", "300");
  l.ShowPage(kStringPage);
  l.Drag({200, 200}, {200, 208});
  EXPECT_EQ(l.Texts(kStringCorners), (QStringList{"10", "18", "566", "510"}));
  EXPECT_EQ(l.Text("EditClearRight"), "300");
}

TEST(ScreenLayout, NothingIsTypedIntoADisabledPage) {
  Layout l;
  l.ShowPage(kStringPage);
  l.Find<QWidget>("TabString")->setEnabled(false);  // as while a download runs
  // The view is in a window of its own and still gets the mouse while the page is disabled, so the
  // refusal has to come from the page's state.
  l.Drag({200, 200}, {216, 208});
  EXPECT_EQ(l.Texts(kStringCorners), (QStringList{"10", "10", "566", "502"}));
}

TEST(ScreenLayout, ArrowKeysMoveTheSelectedAreaByAPointOrEight) {
  Layout l;
  l.ShowPage(kStringPage);
  l.Drag({200, 200}, {200, 200});  // a click selects
  // The key presses below act on the selected shape, so without a selection the rest would prove
  // nothing.
  ASSERT_NE(l.View().Selected(), nullptr);
  // Keys do not snap: one point takes left from 10 to 11 and right from 566 to 567, and with Shift
  // eight points take bottom from 502 to 510.
  l.Key(Qt::Key_Right);
  l.Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(l.Texts(kStringCorners), (QStringList{"11", "18", "567", "510"}));
  // Bottom is at 510 and the last row is 511, so only one of the eight points is left. Top moves
  // by the same one, from 18 to 19, which keeps the height.
  l.Key(Qt::Key_Down, Qt::ShiftModifier);  // a point short of the edge: stops there
  EXPECT_EQ(l.Texts(kStringCorners), (QStringList{"11", "19", "567", "511"}));
  EXPECT_TRUE(l.Find<QLabel>("LabelLayoutStatus")->text().startsWith("字符串叠加：(11, 19) – (567, 511)"));
}

TEST(ScreenLayout, TypingMovesTheOutlineAndAnInvalidValueHidesIt) {
  Layout l;
  l.Type("EditStringLeft", "100");
  EXPECT_EQ(l.Area("string"), QRect(QPoint(100, 10), QPoint(566, 502)));
  // Not a number as a whole, so the outline disappears instead of staying at the last valid
  // corner.
  l.Type("EditStringLeft", "1x");
  EXPECT_FALSE(l.Area("string"));
  // The label gives both reasons at once: the value that cannot be read, and the animation, whose
  // first frame is not in the fixture's empty folder.
  EXPECT_EQ(l.Find<QLabel>("LabelLayoutStatus")->text(),
            "数值无效，未显示：字符串叠加\n第一帧图象文件不可用，未显示：图象&光标叠加：动画");
  // The dollar sign marks hexadecimal: $20 is 32, the left corner expected next.
  l.Type("EditStringLeft", "$20");  // any number the commands read
  EXPECT_EQ(l.Area("string"), QRect(QPoint(32, 10), QPoint(566, 502)));
  // An empty edit counts as invalid, not as 0.
  l.Type("EditAdBottom", "");
  EXPECT_FALSE(l.Area("banner"));
}

TEST(ScreenLayout, ShowsWhatTheFramesSentDrewUntilCleared) {
  // The plain fixture instead of Layout, because the commands have to go out before the layout
  // window exists.
  WindowFixture f;
  AcknowledgeEveryFrame(f.link, 1);
  // Sent before the layout was ever opened.
  f.Click("BtnFillSet");
  // With left and top still 0 this makes the area one row of eight points, 0 to 7, so pixel 7 is
  // the last one filled and pixel 8 the first left alone.
  f.Type("EditClearRight", "7");
  f.Type("EditClearBottom", "0");
  f.Click("BtnClearCmd");
  // Kept to show that opening the layout and taking its picture send nothing more to the chip.
  const std::vector<uint8_t> sent = f.link.written;
  f.Find<QAbstractButton>("BtnScreenLayout")->click();
  ScreenLayout* layout = f.Find<ScreenLayout>("ScreenLayout");
  QImage picture = layout->ChipPicture();
  ASSERT_EQ(picture.size(), QSize(576, 512));
  EXPECT_EQ(picture.pixel(7, 0), qRgb(255, 255, 255));  // filled in the foreground
  EXPECT_EQ(picture.pixel(8, 0), qRgb(128, 128, 128));  // video
  EXPECT_EQ(f.link.written, sent);

  f.Click("BtnClearPreview");
  picture = layout->ChipPicture();
  // The pixel that was white shows video again, so clearing removes what the earlier frames drew.
  EXPECT_EQ(picture.pixel(7, 0), qRgb(128, 128, 128));
}
