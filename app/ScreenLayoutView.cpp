#include "app/ScreenLayoutView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace osd::app {

using layout::Shape;

namespace {

// What of the field a monitor shows. The chip's commands do not say; its
// full-screen picture does: 410 points wide from column 0, and 280 rows (a
// PAL picture) or 240 (NTSC) from row 0, the two heights that picture
// comes in. The parameter group's row and column offsets place the field on
// the video; their PAL and NTSC defaults put the field's corner at the
// picture's, and how far other offsets would shift it is not known, so the
// marks stay where they are.
struct VisibleArea {
  const char* name;
  QRect area;
  QColor colour;
};
const VisibleArea kVisibleAreas[] = {
    {"PAL", QRect(0, 0, 410, 280), QColor(80, 160, 255)},
    {"NTSC", QRect(0, 0, 410, 240), QColor(120, 230, 255)},
};

// One colour a page, in the order of the pages.
const QColor kPageColours[] = {QColor(255, 140, 0), QColor(0, 200, 255), QColor(255, 60, 200), QColor(60, 220, 60),
                               QColor(255, 220, 0)};
constexpr int kOtherPagesAlpha = 150;

constexpr int kGrip = 3;        // pixels either side of an edge that take it
constexpr int kGripBox = 5;     // side of the marks on a selected outline's grips
constexpr int kLabelPixels = 12;

QColor PageColour(int page) { return kPageColours[std::clamp(page, 0, 4)]; }

Qt::CursorShape CursorFor(unsigned edges) {
  using namespace layout;
  const bool horizontal = edges & (kLeft | kRight), vertical = edges & (kTop | kBottom);
  if (horizontal && vertical) {
    const bool falling = ((edges & kLeft) && (edges & kTop)) || ((edges & kRight) && (edges & kBottom));
    return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
  }
  if (horizontal) return Qt::SizeHorCursor;
  if (vertical) return Qt::SizeVerCursor;
  return Qt::SizeAllCursor;
}

// How far the mouse went, in field points.
QPoint PointsMoved(QPoint from, QPoint to, int zoom) {
  const QPoint d = to - from;
  return {static_cast<int>(std::floor(static_cast<double>(d.x()) / zoom)),
          static_cast<int>(std::floor(static_cast<double>(d.y()) / zoom))};
}

}  // namespace

ScreenLayoutView::ScreenLayoutView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ScreenLayoutView"));
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(sizeHint());
}

QSize ScreenLayoutView::sizeHint() const { return layout::Field().size() * zoom_; }

void ScreenLayoutView::SetZoom(int factor) {
  zoom_ = factor == 2 ? 2 : 1;
  setFixedSize(sizeHint());
  update();
}

void ScreenLayoutView::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void ScreenLayoutView::SetShapes(std::vector<Shape> shapes, int currentPage) {
  currentPage_ = currentPage;
  std::stable_partition(shapes.begin(), shapes.end(), [currentPage](const Shape& s) { return s.page != currentPage; });
  shapes_ = std::move(shapes);
  update();
}

const Shape* ScreenLayoutView::Selected() const {
  const auto it = std::find_if(shapes_.begin(), shapes_.end(), [this](const Shape& s) { return s.id == selected_; });
  return it == shapes_.end() ? nullptr : &*it;
}

QString ScreenLayoutView::Coordinates(const QRect& area) {
  return tr("(%1, %2) – (%3, %4)  %5 × %6")
      .arg(area.left())
      .arg(area.top())
      .arg(area.right())
      .arg(area.bottom())
      .arg(area.width())
      .arg(area.height());
}

QRect ScreenLayoutView::ViewRect(const QRect& area) const {
  return {area.left() * zoom_, area.top() * zoom_, area.width() * zoom_, area.height() * zoom_};
}

// The last drawn shape under the point wins: the current page's come last.
ScreenLayoutView::Grip ScreenLayoutView::GripAt(QPoint at) const {
  using namespace layout;
  for (int i = static_cast<int>(shapes_.size()) - 1; i >= 0; --i) {
    const Shape& shape = shapes_[i];
    const QRect r = ViewRect(shape.area);
    if (!r.adjusted(-kGrip, -kGrip, kGrip, kGrip).contains(at)) continue;
    // An outline too small to tell its edges from its inside is only moved.
    const bool wide = r.width() >= 4 * kGrip, high = r.height() >= 4 * kGrip;
    unsigned edges = 0;
    if (wide && std::abs(at.x() - r.left()) <= kGrip) edges |= kLeft;
    if (wide && std::abs(at.x() - r.right()) <= kGrip) edges |= kRight;
    if (high && std::abs(at.y() - r.top()) <= kGrip) edges |= kTop;
    if (high && std::abs(at.y() - r.bottom()) <= kGrip) edges |= kBottom;
    edges &= shape.edges;
    if (edges == 0 && !r.contains(at)) continue;
    return {i, edges};
  }
  return {};
}

void ScreenLayoutView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull()) painter.fillRect(rect(), Qt::gray);
  else painter.drawImage(rect(), picture_);
  DrawVisibleAreas(painter);
  QFont font = painter.font();
  font.setPixelSize(kLabelPixels);
  painter.setFont(font);
  for (const Shape& shape : shapes_) DrawShape(painter, shape, shape.page == currentPage_);
  if (const Shape* selected = Selected()) {
    DrawGrips(painter, *selected);
    if (drag_) DrawCoordinates(painter, *selected);
  }
}

void ScreenLayoutView::DrawVisibleAreas(QPainter& painter) const {
  for (const VisibleArea& visible : kVisibleAreas) {
    const QRect r = ViewRect(visible.area);
    painter.setPen(QPen(visible.colour, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    const QString caption = tr("%1 可见区域 %2 × %3")
                                .arg(QLatin1String(visible.name))
                                .arg(visible.area.width())
                                .arg(visible.area.height());
    painter.drawText(r.adjusted(0, 0, -4, -2), Qt::AlignRight | Qt::AlignBottom, caption);
  }
}

void ScreenLayoutView::DrawShape(QPainter& painter, const Shape& shape, bool current) const {
  QColor colour = PageColour(shape.page);
  if (!current) colour.setAlpha(kOtherPagesAlpha);
  const QRect r = ViewRect(shape.area);
  painter.setPen(QPen(colour, shape.id == selected_ ? 2 : 1));
  painter.setBrush(Qt::NoBrush);
  if (shape.form == layout::Form::Centred) painter.drawEllipse(r.adjusted(0, 0, -1, -1));
  else painter.drawRect(r.adjusted(0, 0, -1, -1));

  // The label sits on the outline's top edge, inside it where the field ends above.
  const QFontMetrics metrics(painter.font());
  QRect label(0, 0, metrics.horizontalAdvance(shape.label) + 6, metrics.height());
  label.moveBottomLeft(r.topLeft() - QPoint(0, 1));
  if (label.top() < 0) label.moveTopLeft(r.topLeft() + QPoint(1, 1));
  painter.fillRect(label, colour);
  painter.setPen(Qt::black);
  painter.drawText(label, Qt::AlignCenter, shape.label);
}

void ScreenLayoutView::DrawGrips(QPainter& painter, const Shape& shape) const {
  using namespace layout;
  const QRect r = ViewRect(shape.area).adjusted(0, 0, -1, -1);
  const int midX = r.center().x(), midY = r.center().y();
  const struct {
    unsigned edges;
    QPoint at;
  } grips[] = {{kLeft | kTop, r.topLeft()},         {kRight | kTop, r.topRight()}, {kLeft | kBottom, r.bottomLeft()},
               {kRight | kBottom, r.bottomRight()}, {kLeft, {r.left(), midY}},      {kRight, {r.right(), midY}},
               {kTop, {midX, r.top()}},             {kBottom, {midX, r.bottom()}}};
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  for (const auto& grip : grips) {
    if ((grip.edges & shape.edges) != grip.edges) continue;
    QRect box(0, 0, kGripBox, kGripBox);
    box.moveCenter(grip.at);
    painter.drawRect(box);
  }
}

void ScreenLayoutView::DrawCoordinates(QPainter& painter, const Shape& shape) const {
  const QString text = Coordinates(shape.area);
  const QFontMetrics metrics(painter.font());
  QRect box(0, 0, metrics.horizontalAdvance(text) + 8, metrics.height() + 4);
  const QRect r = ViewRect(shape.area);
  box.moveTopLeft(r.bottomLeft() + QPoint(0, 3));
  // Kept on the view, inside the outline's bottom when the field ends below.
  if (box.bottom() > height()) box.moveBottom(r.bottom() - 3);
  box.moveLeft(std::clamp(box.left(), 0, std::max(0, width() - box.width())));
  painter.fillRect(box, QColor(0, 0, 0, 200));
  painter.setPen(Qt::white);
  painter.drawText(box, Qt::AlignCenter, text);
}

void ScreenLayoutView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const Grip grip = GripAt(event->position().toPoint());
  selected_ = grip.index < 0 ? QString() : shapes_[grip.index].id;
  if (grip.index >= 0) drag_ = Drag{shapes_[grip.index], grip.edges, event->position().toPoint(), shapes_[grip.index].area};
  setFocus(Qt::MouseFocusReason);
  emit selectionChanged();
  update();
}

void ScreenLayoutView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!drag_) {
    const Grip grip = GripAt(at);
    setCursor(grip.index < 0 ? Qt::ArrowCursor : CursorFor(grip.edges));
    return;
  }
  const bool snap = !(event->modifiers() & Qt::AltModifier);
  const QPoint offset = layout::Snapped(PointsMoved(drag_->from, at, zoom_), snap);
  const QRect area =
      drag_->edges ? layout::Resized(drag_->shape, drag_->edges, offset) : layout::Moved(drag_->shape, offset);
  if (area == drag_->last) return;
  drag_->last = area;
  emit placeRequested(drag_->shape, area);
  update();
}

void ScreenLayoutView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !drag_) return QWidget::mouseReleaseEvent(event);
  drag_.reset();
  update();
}

void ScreenLayoutView::keyPressEvent(QKeyEvent* event) {
  const Shape* selected = Selected();
  const int step = event->modifiers() & Qt::ShiftModifier ? layout::kSnapStep : 1;
  QPoint offset;
  switch (event->key()) {
    case Qt::Key_Left: offset = {-step, 0}; break;
    case Qt::Key_Right: offset = {step, 0}; break;
    case Qt::Key_Up: offset = {0, -step}; break;
    case Qt::Key_Down: offset = {0, step}; break;
    default: return QWidget::keyPressEvent(event);
  }
  // Without a selection the keys scroll the field, as in any scrolled view.
  if (!selected || drag_) return QWidget::keyPressEvent(event);
  event->accept();
  // A copy: placing it changes the pages, which give the view new shapes.
  const Shape shape = *selected;
  const QRect area = layout::Moved(shape, offset);
  if (area != shape.area) emit placeRequested(shape, area);
}

}  // namespace osd::app
