// The plain helpers of start-up: the program folder and the blank bitmap.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/AppDirectory.h"
#include "app/BitmapFile.h"

using namespace osd::app;

TEST(AppDirectory, RootStaysAndEveryOtherFolderGetsOneSeparator) {
  const QString sep = QDir::separator();
  EXPECT_EQ(AppDirectoryFrom(QDir::rootPath()), QDir::toNativeSeparators(QDir::rootPath()));
  EXPECT_EQ(AppDirectoryFrom(QStringLiteral("/tmp")), QDir::toNativeSeparators("/tmp") + sep);
  EXPECT_EQ(AppDirectoryFrom(QStringLiteral("/tmp/a/b")), QDir::toNativeSeparators("/tmp/a/b") + sep);
  EXPECT_TRUE(CurrentAppDirectory().endsWith(sep));
  // An empty path stays empty; a separator added here would turn it into the root folder.
  EXPECT_EQ(AppDirectoryFrom(QString()), QString());
}

namespace {

// A file that can't be opened reads as empty, which then fails the size check.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a little-endian number: 36926 is stored as 3E 90 00 00. The casts to quint8 keep bytes
// from 0x80 up from turning negative where char is signed, and the last byte is widened before its
// shift so that it can't reach an int's sign bit.
quint32 Le32(const QByteArray& b, int offset) {
  return quint8(b[offset]) | quint8(b[offset + 1]) << 8 | quint8(b[offset + 2]) << 16 |
         quint32(quint8(b[offset + 3])) << 24;
}

}  // namespace

// The size is 62 header bytes plus height times the padded row. A width of 576 takes 72 bytes, so
// 512 rows give 36864 + 62 = 36926; a width of 33 needs two words, 8 bytes a row.
TEST(CreateBitmapFile, SizesFollowTheRowPadding) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("b.bmp"));
  struct Case {
    int width, height, colour, fileSize;
  };
  // Rows are padded to whole 32-bit words.
  for (const Case c : {Case{576, 512, 1, 36926}, Case{1, 3, 1, 62 + 3 * 4}, Case{33, 2, 0, 62 + 2 * 8},
                       Case{32, 1, 1, 62 + 4}, Case{0, 5, 1, 62}}) {
    SCOPED_TRACE(c.width);
    ASSERT_TRUE(CreateBitmapFile(path, c.width, c.height, c.colour));
    const QByteArray b = ReadAll(path);
    // Must hold before the fixed offsets below are read.
    ASSERT_EQ(b.size(), c.fileSize);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(Le32(b, 2), quint32(c.fileSize));
    EXPECT_EQ(Le32(b, 10), 62u);
    EXPECT_EQ(Le32(b, 14), 40u);
    EXPECT_EQ(Le32(b, 18), quint32(c.width));
    EXPECT_EQ(Le32(b, 22), quint32(c.height));
    EXPECT_EQ(b[26], 1);
    EXPECT_EQ(b[28], 1);
    EXPECT_EQ(Le32(b, 34), quint32(c.fileSize - 62));
    EXPECT_EQ(b.mid(54, 8), QByteArray::fromHex("00000000FFFFFF00"));
    // The fill covers the padding bits as well.
    const char fill = c.colour == 0 ? '\0' : '\xFF';
    EXPECT_EQ(b.mid(62), QByteArray(c.fileSize - 62, fill));
  }
}

TEST(CreateBitmapFile, RefusesWithoutWritingAFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("b.bmp"));
  EXPECT_FALSE(CreateBitmapFile(path, 8, 8, 2));
  EXPECT_FALSE(CreateBitmapFile(path, 8, 8, -1));
  EXPECT_FALSE(CreateBitmapFile(path, -8, 8, 1));
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_FALSE(CreateBitmapFile(dir.filePath(QStringLiteral("no/such/folder.bmp")), 8, 8, 1));
}

// /dev/full can be opened but refuses the data, so this reaches the failure after a successful
// open.
TEST(CreateBitmapFile, AFullDiskIsAFailure) {
  if (!QFile::exists(QStringLiteral("/dev/full"))) GTEST_SKIP() << "no /dev/full here";
  EXPECT_FALSE(CreateBitmapFile(QStringLiteral("/dev/full"), 576, 512, 1));
}
