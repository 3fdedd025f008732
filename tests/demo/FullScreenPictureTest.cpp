/*
 * Sets the full-screen picture demonstration against a scripted link and bitmap files written to a
 * temporary folder. Demo ties the two steps together: a file is read into an image, and only an
 * image that loads goes on to be cleared for and sent. The scripted link keeps what was written,
 * while the sinks keep the log lines and statuses, so a test reads these back after Run. The cases
 * cover which files are accepted, how rows are packed into frames, and what a missing answer does.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <functional>

#include "Acknowledgement.h"
#include "BitmapFiles.h"
#include "RecordingSinks.h"
#include "demo/FullScreenPicture.h"

using namespace osd::demo;

namespace {

using Bytes = std::vector<uint8_t>;

const QString kSucceeded = "图像演示成功：请查看通信数据记录以获得更多信息";
const QString kBadFormat = "图像演示失败：全屏图形文件格式错误";
const QString kCannotOpen = "图像演示失败：打开全屏图形文件失败";

// Row 0 black from 0 to 9, then a diagonal, so every group carries points.
bool Pattern(int x, int y) { return (y == 0 && x <= 9) || x == y; }

BitmapSpec Picture(int width, int height, int bits = 1) {
  return {.width = width, .height = height, .bitsPerPoint = bits, .black = Pattern};
}

// A Demo owns its own folder and link, so two of them in one test can both use the name
// screen.bmp. Set colour and clearFirst before Run, which passes them on at the call.
struct Demo {
  QTemporaryDir folder;
  ScriptedBench s;
  int colour = 0;
  bool clearFirst = true;
  int clears = 0;

  Demo() { AcknowledgeEveryFrame(s.link, 1); }
  QString Path() const { return folder.filePath("screen.bmp"); }
  // ASSERT_TRUE returns from Write alone, so after a failed write the failure is recorded but the
  // test itself carries on.
  void Write(const QByteArray& bytes) const { ASSERT_TRUE(WriteFileBytes(Path(), bytes)); }
  // The handler's steps once the file is chosen: read it, then clear and send it.
  bool Run(const QString& path) {
    const std::optional<QImage> picture = LoadScreenPicture(s.bench, path);
    // The && keeps an unreadable file from reaching the sender: picture is empty, so neither the
    // clear nor a write takes place.
    return picture && SendScreenPicture(s.bench, *picture, {colour, clearFirst}, [this] { ++clears; });
  }
  bool Run() { return Run(Path()); }
  const std::vector<Bytes>& sent() const { return s.link.writes; }
};

TEST(FullScreenPicture, TheFileIsCheckedAndDecodedBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    std::function<void(Demo&)> file;
    QString status;
    size_t frames;
  };
  const QByteArray picture = BitmapBytes(Picture(410, 280));
  // A group holds four rows, which gives 280 / 4 = 70 frames or 240 / 4 = 60. The FIFO case is
  // there because a plain open for reading would wait for a writer.
  const Case cases[] = {
      {"410 x 280, 1 bit", [](Demo& d) { d.Write(BitmapBytes(Picture(410, 280))); }, kSucceeded, 70},
      {"410 x 240, 1 bit", [](Demo& d) { d.Write(BitmapBytes(Picture(410, 240))); }, kSucceeded, 60},
      {"410 x 280, 24 bits", [](Demo& d) { d.Write(BitmapBytes(Picture(410, 280, 24))); }, kSucceeded, 70},
      {"410 x 240, 24 bits", [](Demo& d) { d.Write(BitmapBytes(Picture(410, 240, 24))); }, kSucceeded, 60},
      {"410 x 279", [](Demo& d) { d.Write(BitmapBytes(Picture(410, 279))); }, kBadFormat, 0},
      {"409 x 280", [](Demo& d) { d.Write(BitmapBytes(Picture(409, 280))); }, kBadFormat, 0},
      {"rows stored top down", [](Demo& d) { d.Write(BitmapBytes({.width = 410, .height = 280, .topDown = true})); },
       kBadFormat, 0},
      {"99 bytes", [&picture](Demo& d) { d.Write(picture.left(99)); }, kBadFormat, 0},
      {"a right head that does not decode",
       [&picture](Demo& d) {
         QByteArray bytes = picture;
         bytes[28] = 7;  // no such depth
         d.Write(bytes);
       },
       kBadFormat, 0},
      // The picture must come whole from the file: the decoder would fill
      // the rows a cut file lacks with stray memory.
      {"cut in its rows", [&picture](Demo& d) { d.Write(picture.left(picture.size() / 2)); }, kBadFormat, 0},
      {"24 bits, one byte short",
       [](Demo& d) { d.Write(BitmapBytes(Picture(410, 240, 24)).chopped(1)); }, kBadFormat, 0},
      {"280 high in its head, 240 rows in the file",
       [](Demo& d) {
         QByteArray bytes = BitmapBytes(Picture(410, 240));
         // Bytes 22 to 25 of a bitmap head hold the height, little-endian. The head now promises
         // 40 rows more than the file carries.
         qToLittleEndian<int32_t>(280, bytes.data() + 22);
         d.Write(bytes);
       },
       kBadFormat, 0},
      {"no such file", [](Demo&) {}, kCannotOpen, 0},
      {"a FIFO", [](Demo& d) { ASSERT_EQ(mkfifo(d.Path().toLocal8Bit().constData(), 0600), 0); }, kCannotOpen, 0},
      {"a folder", [](Demo& d) { ASSERT_TRUE(QDir().mkpath(d.Path())); }, kCannotOpen, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Demo d;
    c.file(d);
    EXPECT_EQ(d.Run(), c.status == kSucceeded);
    // Comparing the whole list also proves that a run reports exactly one status.
    EXPECT_EQ(d.s.sinks.statuses, QStringList{c.status});
    EXPECT_EQ(d.sent().size(), c.frames);
    EXPECT_EQ(d.clears, c.frames ? 1 : 0);
    if (c.frames) {
      EXPECT_EQ(d.s.sinks.lines.first(), "【图像演示开始】");
      // One title, a sent and a received line per frame, and a closing empty line: 70 frames give
      // 142 lines.
      EXPECT_EQ(d.s.sinks.lines.size(), 1 + 2 * c.frames + 1);
    } else {
      EXPECT_TRUE(d.s.link.opened.isEmpty());
    }
  }
}

TEST(FullScreenPicture, EachGroupWritesFourRowsAtTheStartOfTheirDisplayRows) {
  Demo one, twentyFour;
  one.Write(BitmapBytes(Picture(410, 280)));
  ASSERT_TRUE(one.Run());
  twentyFour.Write(BitmapBytes(Picture(410, 280, 24)));
  ASSERT_TRUE(twentyFour.Run());
  EXPECT_EQ(one.sent(), twentyFour.sent()) << "the same black points";

  const Bytes& first = one.sent()[0];
  ASSERT_EQ(first.size(), 218u);
  // The length byte 0xD5 is 213: five bytes of fields and 4 x 52 bytes of rows. With the four
  // bytes before them and the checksum that makes 218. The row starts with 0xFF, 0x03 because the
  // lowest bit is the leftmost point, so x = 0 to 9 fill eight bits and then two.
  EXPECT_EQ(Bytes(first.begin(), first.begin() + 11),
            (Bytes{0x55, 0xAA, 0x0C, 0xD5, 0x00, 0x34, 0x14, 0x00, 0x00, 0xFF, 0x03}));
  struct Group {
    size_t frame;
    uint8_t high, low;
  };
  // Bytes 7 and 8 are the display address, high byte first. It grows by 288 a group, four rows of
  // 72 bytes: group 64 starts at 64 x 288 = 18432 = 0x4800.
  for (const Group g : {Group{1, 0x01, 0x20}, Group{64, 0x48, 0x00}, Group{69, 0x4D, 0xA0}}) {
    EXPECT_EQ(one.sent()[g.frame][7], g.high) << g.frame;
    EXPECT_EQ(one.sent()[g.frame][8], g.low) << g.frame;
  }
  // Row 277 (the second of the last group) has its point at x = 277.
  const Bytes& last = one.sent()[69];
  // The rows start at byte 9 and take 52 bytes each. Point 277 is bit 5 of byte 34 in its row, so
  // the value is 32.
  EXPECT_EQ(last[9 + 52 + 277 / 8], 1 << (277 % 8));
  EXPECT_EQ(last[9 + 52 + 51], 0) << "no bits beyond x = 409";

  Demo background;
  background.colour = 1;
  background.clearFirst = false;
  background.Write(BitmapBytes(Picture(410, 240)));
  ASSERT_TRUE(background.Run());
  EXPECT_EQ(background.clears, 0);
  // Byte 4 carries the colour, which is 0x00 in the foreground frame checked above.
  for (const Bytes& frame : background.sent()) EXPECT_EQ(frame[4], 0x01);
}

TEST(FullScreenPicture, AFailedGroupEndsTheRun) {
  Demo d;
  d.Write(BitmapBytes(Picture(410, 240)));
  int frames = 0;
  d.s.link.onWrite = [&frames](ScriptedLink& l, std::span<const uint8_t> frame) {
    // Answers echo the command code in frame[2]. The fifth frame gets none, so no sixth may
    // follow.
    if (++frames != 5) Acknowledge(l, frame[2], 1);
  };
  EXPECT_FALSE(d.Run());
  EXPECT_EQ(d.sent().size(), 5u);
  EXPECT_EQ(d.s.sinks.statuses, QStringList{"图像演示失败：接收响应失败"});
  EXPECT_EQ(d.s.sinks.lines.last(), "");
  EXPECT_EQ(d.s.desktop.progress.back(), -1);
}

}  // namespace
