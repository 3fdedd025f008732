#pragma once
#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "app/LayoutShape.h"

namespace osd::app {

// The display field with the chip's picture, the PAL and NTSC visible areas
// and the outlines of the pages' areas, at 1x or 2x: at 1x field point
// (x, y) is the view's pixel (x, y).
//
// The outlines of the current page lie on top and take a press first. A
// drag moves an outline, or resizes it by the edge or corner pressed, in
// steps of 8 points unless Alt is held; the arrow keys move the selected one
// by a point, by 8 with Shift. Nothing leaves its bounds. The view changes
// no value itself: it asks for the place (placeRequested) and shows what it
// is given back.
class ScreenLayoutView : public QWidget {
  Q_OBJECT

 public:
  explicit ScreenLayoutView(QWidget* parent = nullptr);

  void SetZoom(int factor);  // 1 or 2
  int Zoom() const { return zoom_; }
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  void SetShapes(std::vector<layout::Shape> shapes, int currentPage);
  const std::vector<layout::Shape>& Shapes() const { return shapes_; }
  // The selected shape as last given; null when none is.
  const layout::Shape* Selected() const;
  bool Dragging() const { return drag_.has_value(); }

  // What the view shows of an area's place: its corners and size.
  static QString Coordinates(const QRect& area);

  QSize sizeHint() const override;

 signals:
  void placeRequested(const osd::app::layout::Shape& shape, const QRect& area);
  void selectionChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Where a press lands: the shape (index into shapes_) and the edges it
  // takes, none for a move.
  struct Grip {
    int index = -1;
    unsigned edges = 0;
  };
  struct Drag {
    layout::Shape shape;  // as it was when pressed
    unsigned edges = 0;
    QPoint from;
    QRect last;
  };

  Grip GripAt(QPoint at) const;
  QRect ViewRect(const QRect& area) const;
  void DrawVisibleAreas(QPainter& painter) const;
  void DrawShape(QPainter& painter, const layout::Shape& shape, bool current) const;
  void DrawGrips(QPainter& painter, const layout::Shape& shape) const;
  void DrawCoordinates(QPainter& painter, const layout::Shape& shape) const;

  int zoom_ = 1;
  QImage picture_;
  std::vector<layout::Shape> shapes_;  // in drawing order: the current page's last
  int currentPage_ = 0;
  QString selected_;
  std::optional<Drag> drag_;
};

}  // namespace osd::app
