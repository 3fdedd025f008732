#pragma once
#include <QByteArrayView>
#include <QImage>
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <optional>

namespace osd::overlay {

// BMP files as the commands read them. The platform's decoder reports a file
// that ends before its rows do as decoded and leaves the missing rows as
// whatever memory held, so the file's size is checked against its head first
// and the decoded picture is checked to hold nothing but the file's points.
// A picture read here never carries a point that did not come from its file.

// The bytes of a file's start that BitmapDataEnd looks at: the file head, the
// largest information head and its colour masks.
constexpr int kBitmapHeadBytes = 14 + 124 + 12;

// Where the pixel rows of an uncompressed BMP end, counted from the file's
// start, as its head says: after the heads, the colour masks, the palette and
// the data offset, |height| rows of ceil(width * bits / 32) * 4 bytes. head is
// the start of the file (kBitmapHeadBytes, or the whole file when shorter).
// Nothing when head is not that of an uncompressed BMP (run-length encoded
// rows cannot be measured from the head) or is cut before its fields.
std::optional<int64_t> BitmapDataEnd(QByteArrayView head);

enum class BitmapRead {
  Decoded,
  CannotOpen,  // not a regular file that opens for reading
  Unreadable,  // not an uncompressed BMP, shorter than its head says, or not decoded whole
};

struct ReadBitmap {
  BitmapRead result = BitmapRead::CannotOpen;
  QImage picture;  // when decoded
};

// The picture of the BMP file at path.
ReadBitmap ReadBitmapFile(const QString& path);

// The picture of the BMP in device, read from its start (a regular file or a
// buffer); null when it is not read whole as above.
QImage DecodeWholeBitmap(QIODevice& device);

}  // namespace osd::overlay
