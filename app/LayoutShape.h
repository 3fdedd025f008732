#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "link/Protocol.h"

namespace osd::app::layout {

// Drags move in steps of this many points unless the user holds Alt.
constexpr int kSnapStep = 8;

// The display field, x 0..575 and y 0..511.
inline QRect Field() { return {0, 0, link::kFieldWidth, link::kFieldHeight}; }

// Edges of an area that a drag can move on their own.
enum Edge : unsigned { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

// How a shape's values make its area, and so how an area becomes values.
enum class Form {
  Corners,   // two x and two y edits, either of each pair the larger
  Anchored,  // x and y of the top-left point; the size comes from elsewhere
  Centred,   // x and y of the centre; the radius comes from elsewhere
  Line,      // x and y of the start point and the length along the line
  Strip,     // left and right boundary and the gap above the field's last row
};

// One area a page's values describe, as the screen layout shows it.
struct Shape {
  QString id;     // the same for the same area from one reading to the next
  int page = 0;   // its page's index among the overlay pages
  QString label;  // its page's name (and which of the page's areas it is)
  Form form = Form::Corners;
  QRect area;             // the points it covers
  QRect bounds = Field();  // where a move or resize may take it
  unsigned edges = 0;      // the edges a drag may move alone
  QSize minimum{1, 1};
  QStringList edits;  // the edits its values are written into, in order
  bool xSwapped = false, ySwapped = false;  // Corners: the first edit holds the larger value
  bool vertical = false;                    // Line
};

// A drag's offset, rounded to whole steps when snapping.
QPoint Snapped(QPoint offset, bool snap);
// The shape's area moved by offset and kept within its bounds.
QRect Moved(const Shape& shape, QPoint offset);
// The shape's area with the given edges moved by offset, each kept within
// the bounds and the area no smaller than the shape's minimum.
QRect Resized(const Shape& shape, unsigned edges, QPoint offset);
// The values of the shape's edits, in their order, that place it at area.
QList<int> ValuesFor(const Shape& shape, const QRect& area);

}  // namespace osd::app::layout
