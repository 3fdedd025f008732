/*
 * Draws the sample pictures on white RGB canvases and reduces them to two levels as the last step.
 * AnimationFrame moves the origin to the middle of the canvas, so ring and arrow are given
 * relative to it, while ScreenPicture passes screen coordinates to its helpers. Both end the
 * painter before TwoLevel reads the image.
 */
#include "SampleDrawings.h"

#include <QFont>
#include <QPainter>
#include <QPolygonF>

namespace {

QImage WhiteCanvas(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Antialiased drawing thresholded to two levels keeps diagonal strokes even.
QImage TwoLevel(const QImage& image) {
  return image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
}

// The polygon points up, with its tip at (0, -13), and turns about the current origin; positive
// degrees go clockwise because y grows downwards. Saving and restoring keeps the rotation, pen and
// brush from reaching the caller.
void DrawArrow(QPainter& painter, qreal degrees) {
  painter.save();
  painter.rotate(degrees);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygonF({QPointF(0, -13), QPointF(7, -4), QPointF(2.2, -4), QPointF(2.2, 8),
                                 QPointF(-2.2, 8), QPointF(-2.2, -4), QPointF(-7, -4)}));
  painter.restore();
}

void DrawBorders(QPainter& painter) {
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  // A one-point outline covers one point more than the width and height given, so 409 reaches from
  // column 0 to column 409.
  painter.drawRect(0, 0, kScreenWidth - 1, kScreenHeight - 1);
  // Runs from column 3 to 3 + 403 = 406, leaving three columns outside it on either side.
  painter.drawRect(3, 3, kScreenWidth - 7, kScreenHeight - 7);
  // These are the centres of 7 x 7 squares: the left ones cover columns 5 to 11, the right ones
  // 398 to 404.
  for (const QPoint corner :
       {QPoint(8, 8), QPoint(kScreenWidth - 9, 8), QPoint(8, kScreenHeight - 9),
        QPoint(kScreenWidth - 9, kScreenHeight - 9)}) {
    painter.fillRect(QRect(corner - QPoint(3, 3), QSize(7, 7)), Qt::black);
  }
}

// Eight steps from white to black in ordered dither patterns.
void DrawDitherSteps(QPainter& painter, QRect area) {
  const Qt::BrushStyle steps[] = {Qt::NoBrush,       Qt::Dense7Pattern, Qt::Dense6Pattern,
                                  Qt::Dense5Pattern, Qt::Dense4Pattern, Qt::Dense3Pattern,
                                  Qt::Dense2Pattern, Qt::SolidPattern};
  const int stepHeight = area.height() / 8;
  painter.setPen(QPen(Qt::black, 1));
  for (int i = 0; i < 8; ++i) {
    painter.setBrush(QBrush(Qt::black, steps[i]));
    // The outline adds the point taken off here, so neighbouring steps touch without overlapping;
    // a height of 224 gives steps of 28.
    painter.drawRect(area.x(), area.y() + i * stepHeight, area.width() - 1, stepHeight - 1);
  }
}

// Vertical and horizontal line pairs 1 to 4 points wide, to judge sharpness.
void DrawResolutionBars(QPainter& painter, QRect area) {
  // Each line width takes two groups, vertical lines above horizontal ones, so four widths fill
  // eight. At a height of 224 a group is 28 points: 24 of lines and 4 blank.
  const int groupHeight = area.height() / 8;
  for (int width = 1; width <= 4; ++width) {
    const int top = area.y() + (width - 1) * 2 * groupHeight;
    // right() is the last column inside the area, hence the + 1; a line that would not fit whole
    // is left out.
    for (int x = area.x(); x + width <= area.right() + 1; x += 2 * width) {
      painter.fillRect(x, top, width, groupHeight - 4, Qt::black);
    }
    for (int y = top + groupHeight; y + width <= top + 2 * groupHeight - 4; y += 2 * width) {
      painter.fillRect(area.x(), y, area.width(), width, Qt::black);
    }
  }
}

void DrawCaption(QPainter& painter, QPoint centre) {
  QFont font("Noto Sans CJK SC");
  font.setPixelSize(22);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(centre.x() - 100, centre.y() - 80, 200, 30), Qt::AlignCenter, "osdbench");
  // The painter keeps its own copy of the font, so each change needs another setFont. Bold stays
  // on for the last line too.
  font.setPixelSize(40);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(centre.x() - 110, centre.y() - 48, 220, 48), Qt::AlignCenter,
                   QString::fromUtf8("410×280"));
  font.setPixelSize(28);
  painter.setFont(font);
  painter.drawText(QRect(centre.x() - 100, centre.y() + 14, 200, 34), Qt::AlignCenter,
                   QString::fromUtf8("全屏图形测试"));
}

}  // namespace

QImage AnimationFrame(int frame) {
  QImage image = WhiteCanvas(kAnimationFrameSize, kAnimationFrameSize);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(kAnimationFrameSize / 2.0, kAnimationFrameSize / 2.0);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawEllipse(QPointF(0, 0), 14.5, 14.5);
  // One step is 360 / 7, about 51.4 degrees.
  DrawArrow(painter, frame * 360.0 / kAnimationFrameCount);
  painter.end();
  return TwoLevel(image);
}

QImage ScreenPicture() {
  QImage image = WhiteCanvas(kScreenWidth, kScreenHeight);
  QPainter painter(&image);
  DrawBorders(painter);
  DrawDitherSteps(painter, QRect(18, 28, 48, 224));
  DrawResolutionBars(painter, QRect(344, 28, 48, 224));

  const QPoint centre(kScreenWidth / 2, kScreenHeight / 2);
  // Switched on only now, so that the borders, dither patterns and bars above keep hard edges on
  // whole points.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 3));
  painter.setBrush(Qt::NoBrush);
  // Centred on (205, 140), the circle spans columns 83 to 327, between the dither steps and the
  // resolution bars.
  painter.drawEllipse(QPointF(centre), 122, 122);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(centre.x() - 122, centre.y(), centre.x() - 104, centre.y());
  painter.drawLine(centre.x() + 104, centre.y(), centre.x() + 122, centre.y());
  painter.drawLine(centre.x(), centre.y() - 122, centre.x(), centre.y() - 104);
  painter.drawLine(centre.x(), centre.y() + 104, centre.x(), centre.y() + 122);
  DrawCaption(painter, centre);
  painter.end();
  return TwoLevel(image);
}
