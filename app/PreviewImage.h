#pragma once
#include <QImage>

namespace osd::app {

// The preview's two-level bitmap (index 0 black, 1 white) of picture: every
// point is white first, then the picture's black strokes are drawn in. The
// bitmap takes the picture's size; nothing of an earlier picture remains.
QImage DrawPreview(const QImage& picture);

// True when a point of a picture counts as a black stroke: opaque enough and
// dark. Transparent ground and light colours stay white.
bool IsStrokePoint(QRgb colour);

// An all-white two-level bitmap of the given size.
QImage BlankPreview(int width, int height);

}  // namespace osd::app
