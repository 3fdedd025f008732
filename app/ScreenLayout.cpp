/*
 * Keeps the view in step with two sources: the pages' values, pushed by change signals through
 * Refresh, and the chip's picture, polled by a timer through ShowPicture. A drag in the view goes
 * to PageShapes::Place, and the outline moves once the changed page value comes back through
 * Refresh. The timer runs only between showEvent and hideEvent, and Refresh does nothing while the
 * window is hidden, so showing it catches up on both.
 */
#include "app/ScreenLayout.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/ChipPreview.h"
#include "app/ScreenLayoutView.h"
#include "app/ShownTexts.h"

namespace osd::app {

namespace {

// Often enough for the animation's fastest frames.
constexpr int kPictureIntervalMs = 40;
constexpr int kGap = 8;  // between the main window and this one
// On a small screen the field scrolls rather than the window growing past it.
constexpr QSize kSmallestView(240, 200);

}  // namespace

QIcon ScreenLayout::ButtonIcon() {
  QPixmap pixmap(22, 18);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.setBrush(QColor(128, 128, 128));
  // A one-pixel pen draws one pixel beyond the given width and height, so 21 by 17 fills the 22 by
  // 18 pixmap exactly.
  painter.drawRect(0, 0, 21, 17);
  painter.setPen(QColor(0, 90, 255));
  painter.setBrush(Qt::white);
  painter.drawRect(3, 3, 9, 5);
  painter.setPen(QColor(230, 120, 0));
  painter.drawRect(8, 10, 10, 4);
  return QIcon(pixmap);
}

ScreenLayout::ScreenLayout(OverlayPages& pages, QTabWidget& tabs, ChipPreview& preview, const QString& appDirectory,
                           std::function<bool()> busy, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      pageShapes_(pages, tabs, appDirectory),
      tabs_(tabs),
      preview_(preview),
      busy_(std::move(busy)),
      mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("ScreenLayout"));
  Build();
  // Comes after Build because ShowTexts walks zooms_, which is null until then.
  shown::Own(this, [this] { ShowTexts(); });
  Watch();
  pictureTimer_.setInterval(kPictureIntervalMs);
  connect(&pictureTimer_, &QTimer::timeout, this, &ScreenLayout::ShowPicture);
}

void ScreenLayout::Build() {
  auto* window = new QVBoxLayout(this);

  auto* tools = new QHBoxLayout;
  // A button group is exclusive by default, so checking one zoom releases the other.
  auto* zooms = new QButtonGroup(this);
  for (const int factor : {1, 2}) {
    auto* zoom = new QToolButton;
    zoom->setObjectName(QStringLiteral("BtnLayoutZoom%1").arg(factor));
    zoom->setCheckable(true);
    zoom->setChecked(factor == 1);
    // The factor doubles as the button's id: idClicked hands it straight to SetZoom, and ShowTexts
    // puts it in the caption.
    zooms->addButton(zoom, factor);
    tools->addWidget(zoom);
  }
  tools->addStretch(1);
  auto* clear = new QPushButton;
  clear->setObjectName(QStringLiteral("BtnClearPreview"));
  shown::KeepText(clear, QT_TR_NOOP("清除预览"));
  shown::KeepToolTip(clear, QT_TR_NOOP("芯片画面是本次运行发送的命令在芯片上的效果；清除后从空白画面重新开始"));
  tools->addWidget(clear);
  window->addLayout(tools);

  view_ = new ScreenLayoutView;
  scroll_ = new QScrollArea;
  scroll_->setObjectName(QStringLiteral("ScrollScreenLayout"));
  // The scroll area takes ownership of the view and, not being set to resize it, leaves it at its
  // own fixed size, so a 2x field scrolls instead of being squeezed.
  scroll_->setWidget(view_);
  scroll_->setAlignment(Qt::AlignCenter);
  scroll_->setMinimumSize(kSmallestView);
  window->addWidget(scroll_, 1);

  auto* hint = new QLabel;
  shown::KeepText(hint,
                  QT_TR_NOOP("拖动区域可移动它，拖动边或角可改变大小；按住 Alt 拖动时不按8点对齐；方向键移动1点，Shift+方向键移动8点"));
  hint->setWordWrap(true);
  window->addWidget(hint);
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("LabelLayoutStatus"));
  window->addWidget(status_);

  zooms_ = zooms;
  connect(zooms, &QButtonGroup::idClicked, view_, &ScreenLayoutView::SetZoom);
  connect(clear, &QPushButton::clicked, this, &ScreenLayout::ClearPreview);
  connect(view_, &ScreenLayoutView::placeRequested, this,
          [this](const layout::Shape& shape, const QRect& area) { pageShapes_.Place(shape, area); });
  // A new selection changes no page value and so triggers no Refresh; the status line needs its
  // own signal.
  connect(view_, &ScreenLayoutView::selectionChanged, this, &ScreenLayout::ShowStatus);
}

// Whatever may move, resize or relabel an outline, and the page shown.
void ScreenLayout::Watch() {
  const auto refresh = [this] { Refresh(); };
  for (QWidget* source : pageShapes_.Sources()) {
    if (auto* edit = qobject_cast<QLineEdit*>(source)) connect(edit, &QLineEdit::textChanged, this, refresh);
    else if (auto* list = qobject_cast<QComboBox*>(source))
      connect(list, &QComboBox::currentIndexChanged, this, refresh);
    else if (auto* box = qobject_cast<QAbstractButton*>(source)) connect(box, &QAbstractButton::toggled, this, refresh);
    else if (auto* pages = qobject_cast<QTabWidget*>(source))
      connect(pages, &QTabWidget::currentChanged, this, refresh);
  }
  // The current tab decides which outlines the view draws last, on top of the others.
  connect(&tabs_, &QTabWidget::currentChanged, this, refresh);
}

void ScreenLayout::ShowTexts() {
  setWindowTitle(tr("屏幕布局"));
  for (QAbstractButton* zoom : zooms_->buttons()) zoom->setText(tr("%1倍").arg(zooms_->id(zoom)));
  // Labels arrive with the shapes, so only reading the shapes again brings them into the new
  // language.
  Refresh();
}

void ScreenLayout::Refresh() {
  // Qt already counts the widget as visible when showEvent runs, so the call from there passes
  // this check.
  if (!isVisible()) return;
  PageShapes::Reading reading = pageShapes_.Read();
  invalid_ = reading.invalid;
  withoutFirstFrame_ = reading.withoutFirstFrame;
  view_->SetShapes(std::move(reading.shapes), tabs_.currentIndex());
  // Must follow SetShapes, since the selected shape's coordinates are taken from the view's new
  // list.
  ShowStatus();
}

void ScreenLayout::ShowStatus() {
  QStringList lines;
  if (const layout::Shape* selected = view_->Selected())
    lines << tr("%1：%2").arg(selected->label, ScreenLayoutView::Coordinates(selected->area));
  if (!invalid_.isEmpty()) lines << tr("数值无效，未显示：%1").arg(invalid_.join(tr("、")));
  if (!withoutFirstFrame_.isEmpty()) lines << tr("第一帧图象文件不可用，未显示：%1").arg(withoutFirstFrame_);
  status_->setText(lines.join(QLatin1Char('\n')));
}

void ScreenLayout::ShowPicture() {
  // The first test covers an empty busy_, which would throw if called.
  if (busy_ && busy_()) return;
  const QImage picture = preview_.Picture();
  // Copies of a QImage share a cacheKey until one is altered, so a tick repaints only when the
  // preview hands out a different image.
  if (picture.cacheKey() != view_->Picture().cacheKey()) view_->SetPicture(picture);
}

// While busy_ reports a long action nothing is fetched, and the caller gets the picture last
// shown.
QImage ScreenLayout::ChipPicture() {
  ShowPicture();
  return view_->Picture();
}

void ScreenLayout::ClearPreview() {
  preview_.Clear();
  // Shows the cleared picture without waiting for a tick; if busy, a later tick does it.
  ShowPicture();
}

void ScreenLayout::showEvent(QShowEvent* event) {
  // Only the first showing places the window, so later ones leave it where the user moved it.
  if (!placed_) PlaceBesideMainWindow();
  QWidget::showEvent(event);
  Refresh();
  ShowPicture();
  pictureTimer_.start();
}

void ScreenLayout::hideEvent(QHideEvent* event) {
  pictureTimer_.stop();
  QWidget::hideEvent(event);
}

// Coming back to the window reads the pages again: the first frame's file
// may have changed meanwhile.
void ScreenLayout::changeEvent(QEvent* event) {
  // This event also comes when activation is lost; isActiveWindow lets only the return through.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Refresh();
  QWidget::changeEvent(event);
}

// Big enough for the whole field at 1x where the screen has room for it, to
// the right of the main window where there is room, else to its left.
void ScreenLayout::PlaceBesideMainWindow() {
  placed_ = true;
  const QScreen* screen = mainWindow_->screen();
  // An invalid rectangle stands for an unknown screen and turns off the limits below.
  const QRect room = screen ? screen->availableGeometry() : QRect();
  const int frame = 2 * scroll_->frameWidth();
  const QSize field = view_->sizeHint() + QSize(frame, frame);
  QSize wanted = layout()->sizeHint();
  // Swaps the scroll area's own height hint for the whole field's. If the layout asks for 400, 200
  // of it for the scroll area, and the field needs 290, the height becomes 490.
  wanted.setHeight(wanted.height() - scroll_->sizeHint().height() + field.height());
  wanted.setWidth(std::max(wanted.width(), field.width() + layout()->contentsMargins().left() +
                                               layout()->contentsMargins().right()));
  resize(room.isValid() ? wanted.boundedTo(room.size()) : wanted);
  const QRect main = mainWindow_->frameGeometry();
  QPoint at(main.right() + kGap, main.top());
  // With the main window at x 100 and 900 wide, right() is 999 and this window starts at 1007. On
  // a screen 1920 wide a width of 800 ends at 1807 and stays there; a width of 1000 would reach
  // 2007, so the left side is tried: 100 - 8 - 1000 is off the screen, and max puts it at the
  // screen's left edge, overlapping the main window.
  if (room.isValid() && at.x() + frameGeometry().width() > room.right())
    at.setX(std::max(room.left(), main.left() - kGap - frameGeometry().width()));
  move(at);
}

}  // namespace osd::app
