#pragma once
#include <QImage>

namespace osd::data {

// The four built-in pictures of the picture page: 40 x 40 line drawings, black
// strokes on a transparent ground.
namespace builtin {
constexpr int kPictureCount = 4;
constexpr int kPictureSize = 40;
}  // namespace builtin

// Picture index (0..3) as an ARGB image; a null image for any other index.
QImage BuiltInPicture(int index);

}  // namespace osd::data
