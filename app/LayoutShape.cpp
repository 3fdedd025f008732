/*
 * Holds the arithmetic of dragging: Moved and Resized turn an offset into a new area, and
 * ValuesFor turns an area into the numbers for the shape's edits. Nothing is stored, and the shape
 * passed in is not changed. Areas include their last point, so right is left + width - 1.
 */
#include "app/LayoutShape.h"

#include <algorithm>
#include <cmath>

namespace osd::app::layout {

namespace {

// Halves round away from zero: with a step of 8, 4 gives 8, -4 gives -8 and 3 gives 0.
int RoundedToStep(int points) {
  return static_cast<int>(std::lround(static_cast<double>(points) / kSnapStep)) * kSnapStep;
}

// How far [low, high] must move to lie within [first, last]; a span longer
// than the bounds keeps its low end at first.
int IntoRange(int low, int high, int first, int last) {
  // For 560..600 within 0..575 this is max(-25, -560) = -25; the second term stops the low end
  // from passing first.
  if (high > last) return std::max(last - high, first - low);
  if (low < first) return first - low;
  return 0;
}

}  // namespace

QPoint Snapped(QPoint offset, bool snap) {
  return snap ? QPoint(RoundedToStep(offset.x()), RoundedToStep(offset.y())) : offset;
}

QRect Moved(const Shape& shape, QPoint offset) {
  const QRect moved = shape.area.translated(offset);
  const QRect& b = shape.bounds;
  return moved.translated(IntoRange(moved.left(), moved.right(), b.left(), b.right()),
                          IntoRange(moved.top(), moved.bottom(), b.top(), b.bottom()));
}

QRect Resized(const Shape& shape, unsigned edges, QPoint offset) {
  QRect r = shape.area;
  const QRect& b = shape.bounds;
  // One less than the minimum size, as both edge points count.
  const int w = shape.minimum.width() - 1, h = shape.minimum.height() - 1;
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
  // not allow.
  if (edges & kLeft) r.setLeft(std::clamp(r.left() + offset.x(), b.left(), std::max(b.left(), r.right() - w)));
  if (edges & kRight) r.setRight(std::clamp(r.right() + offset.x(), std::min(b.right(), r.left() + w), b.right()));
  if (edges & kTop) r.setTop(std::clamp(r.top() + offset.y(), b.top(), std::max(b.top(), r.bottom() - h)));
  if (edges & kBottom) r.setBottom(std::clamp(r.bottom() + offset.y(), std::min(b.bottom(), r.top() + h), b.bottom()));
  return r;
}

QList<int> ValuesFor(const Shape& shape, const QRect& area) {
  switch (shape.form) {
    case Form::Corners: {
      const int x1 = shape.xSwapped ? area.right() : area.left(), x2 = shape.xSwapped ? area.left() : area.right();
      const int y1 = shape.ySwapped ? area.bottom() : area.top(), y2 = shape.ySwapped ? area.top() : area.bottom();
      return {x1, y1, x2, y2};
    }
    case Form::Anchored:
      return {area.left(), area.top()};
    case Form::Centred:
      // An area 10..20 is 11 wide, so its centre is 10 + 10 / 2 = 15.
      return {area.left() + (area.width() - 1) / 2, area.top() + (area.height() - 1) / 2};
    case Form::Line:
      return {area.left(), area.top(), shape.vertical ? area.height() : area.width()};
    case Form::Strip:
      return {area.left(), area.right(), Field().bottom() - area.bottom()};
  }
  return {};
}

}  // namespace osd::app::layout
