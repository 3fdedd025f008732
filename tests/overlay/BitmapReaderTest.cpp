/*
 * Checks how a bitmap file is measured from its head and decoded only when it is whole.
 * BitmapDataEnd works out from the head where the rows must stop, and the reading tests then cut
 * or patch files that were valid and expect a refusal with a null picture. Pictures that do decode
 * are packed into rows and compared with the pattern they were made from.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <functional>

#include "BitmapFiles.h"
#include "overlay/BitmapReader.h"
#include "overlay/PixelRows.h"

using namespace osd::overlay;

namespace {

// 40 x 40, one bit a point: 62 bytes of heads and palette, 40 rows of 8 bytes.
const BitmapSpec kMono{.width = 40, .height = 40};
// 62 is 14 + 40 bytes of heads and two palette colours of 4. A row of 40 points needs 5 bytes and
// is padded to 8, a multiple of 4.
constexpr int kMonoBytes = 62 + 40 * 8;

// Works on its own copy and overwrites four bytes from the given offset. The bit count at 28 is
// only two bytes wide, so patching it also clears the low half of the compression field at 30; the
// run-length cases therefore patch 28 first and 30 second.
QByteArray Patched(QByteArray bytes, int at, int32_t value) {
  qToLittleEndian<int32_t>(value, bytes.data() + at);
  return bytes;
}

ReadBitmap Read(const QTemporaryDir& folder, const QByteArray& bytes) {
  const QString path = folder.filePath("picture.bmp");
  EXPECT_TRUE(WriteFileBytes(path, bytes));
  return ReadBitmapFile(path);
}

TEST(BitmapReader, TheHeadSaysWhereTheRowsEnd) {
  const QByteArray mono = BitmapBytes(kMono);
  EXPECT_EQ(BitmapDataEnd(mono), kMonoBytes);
  // Ten points of 3 bytes are 30, padded to 32, and there is no palette after the 54 bytes of
  // heads.
  EXPECT_EQ(BitmapDataEnd(BitmapBytes({.width = 10, .height = 7, .bitsPerPoint = 24})), 54 + 7 * 32);
  EXPECT_EQ(BitmapDataEnd(BitmapBytes({.width = 40, .height = 40, .topDown = true})), kMonoBytes);
  // A data offset beyond the palette moves the rows; one inside it does not.
  EXPECT_EQ(BitmapDataEnd(Patched(mono, 10, 100)), 100 + 40 * 8);
  // Offset 20 points into the heads, so the rows are taken to start right after the palette.
  EXPECT_EQ(BitmapDataEnd(Patched(mono, 10, 20)), kMonoBytes);
  // A palette of 200 colours named in the head.
  EXPECT_EQ(BitmapDataEnd(Patched(mono, 46, 200)), 54 + 200 * 4 + 40 * 8);
  // What the head cannot measure: run-length encoded rows, no rows, a cut head.
  EXPECT_EQ(BitmapDataEnd(Patched(Patched(mono, 28, 8), 30, 1)), std::nullopt);
  EXPECT_EQ(BitmapDataEnd(Patched(mono, 18, 0)), std::nullopt);
  EXPECT_EQ(BitmapDataEnd(mono.left(40)), std::nullopt);
  EXPECT_EQ(BitmapDataEnd("GIF89a"), std::nullopt);
}

// Whatever the cut, the reader refuses the file the same way every time, and
// the picture of a whole file is exactly its points.
TEST(BitmapReader, AFileShorterThanItsHeadSaysIsRefusedEveryTime) {
  const QByteArray mono = BitmapBytes(kMono);
  const QByteArray colour = BitmapBytes({.width = 40, .height = 40, .bitsPerPoint = 24});
  struct Case {
    const char* name;
    QByteArray bytes;
    BitmapRead result;
  };
  // The cuts fall in each part of the file in turn. Others keep their length but claim more: the
  // 40 x 20 file has 222 bytes and a head that now asks for 382. The one-colour palette is refused
  // though no byte is missing, since a one-bit point can name a second colour.
  const Case cases[] = {
      {"whole", mono, BitmapRead::Decoded},
      {"whole, 24 bits", colour, BitmapRead::Decoded},
      {"whole, rows stored top down", BitmapBytes({.width = 40, .height = 40, .topDown = true}), BitmapRead::Decoded},
      {"cut in the file head", mono.left(10), BitmapRead::Unreadable},
      {"cut in the information head", mono.left(40), BitmapRead::Unreadable},
      {"cut in the palette", mono.left(58), BitmapRead::Unreadable},
      {"cut after the palette", mono.left(62), BitmapRead::Unreadable},
      {"cut in the rows", mono.left(120), BitmapRead::Unreadable},
      {"one byte short", mono.left(kMonoBytes - 1), BitmapRead::Unreadable},
      {"24 bits cut in the rows", colour.left(colour.size() / 2), BitmapRead::Unreadable},
      {"higher in its head than its rows", Patched(BitmapBytes({.width = 40, .height = 20}), 22, 40),
       BitmapRead::Unreadable},
      {"a data offset past the end", Patched(mono, 10, kMonoBytes), BitmapRead::Unreadable},
      {"run-length encoded rows", Patched(Patched(mono, 28, 8), 30, 1), BitmapRead::Unreadable},
      {"a palette of one colour for points of two", Patched(mono, 46, 1), BitmapRead::Unreadable},
      {"not a picture", QByteArray("not a picture at all, only words").repeated(20), BitmapRead::Unreadable},
  };
  QTemporaryDir folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadBitmap first = Read(folder, c.bytes);
    EXPECT_EQ(first.result, c.result);
    EXPECT_EQ(first.picture.isNull(), c.result != BitmapRead::Decoded);
    // The file is written and read again three times; a picture filled from stray memory could
    // differ between runs.
    for (int run = 0; run < 3; ++run) EXPECT_EQ(Read(folder, c.bytes).picture, first.picture);
    if (c.result == BitmapRead::Decoded) {
      // Packing ignores how the file stored its points, so one bit, 24 bits and top-down rows must
      // all give the same bytes.
      EXPECT_EQ(PackPixelRows(PointsOf(first.picture), 40, 40), PackPixelRows({40, 40, BitmapSpec().black}, 40, 40));
    }
  }
  EXPECT_EQ(ReadBitmapFile(folder.filePath("missing.bmp")).result, BitmapRead::CannotOpen);
  // A folder counts as something that cannot be opened, not as a bad picture.
  EXPECT_EQ(ReadBitmapFile(folder.path()).result, BitmapRead::CannotOpen);
}

TEST(BitmapReader, ReadsFromAnyDeviceAtItsStart) {
  QByteArray bytes = BitmapBytes(kMono);
  QBuffer device(&bytes);
  ASSERT_TRUE(device.open(QIODevice::ReadOnly));
  // Leaves the device in the middle of the rows, so decoding works only if the reader goes back to
  // the start itself.
  device.seek(100);
  EXPECT_EQ(DecodeWholeBitmap(device).size(), QSize(40, 40));
  // 200 of 382 bytes: the heads and palette are whole but the rows are not.
  QByteArray cut = bytes.left(200);
  QBuffer cutDevice(&cut);
  ASSERT_TRUE(cutDevice.open(QIODevice::ReadOnly));
  EXPECT_TRUE(DecodeWholeBitmap(cutDevice).isNull());
}

}  // namespace
