/*
 * Runs the animation overlay command from bitmap files on disk to the bytes written on a scripted
 * link. A test writes frame files into the temporary folder of an Animation, adjusts its fields,
 * calls Send once and then reads the status, the log lines and the frames kept by the link. A
 * successful run is one record per frame followed by a 16-byte control record, while a refusal
 * must leave the link unopened. The FrameBitmap tests at the end call the path and row-selection
 * functions directly, without sending.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <functional>

#include "Acknowledgement.h"
#include "BitmapFiles.h"
#include "RecordingSinks.h"
#include "overlay/AnimationCommand.h"
#include "overlay/FrameBitmap.h"
#include "overlay/PixelRows.h"

using namespace osd::command;
using namespace osd::overlay;

namespace {

using Bytes = std::vector<uint8_t>;

// Statuses are compared whole, and the success text also decides which result Send is expected to
// return.
const QString kSucceeded = "动画叠加命令成功：请查看通信数据记录以获得更多信息";
const QString kReadFailed = "动画叠加命令失败：读取图象文件失败";
const QString kNotMonochrome = "动画叠加命令失败：图象文件格式错误或非单色位图";
// Names 1.bmp because the first file sets the size of the run; later files of other sizes are
// padded or cut to it.
const QString kBadSize = "动画叠加命令失败：图像文件 1.bmp 宽或高不合法";

BitmapSpec Sized(int width, int height) { return {.width = width, .height = height}; }
// A black point packs to a 1 bit, so eight of them in a row give 0xFF.
BitmapSpec AllBlack(int width, int height) {
  return {.width = width, .height = height, .black = [](int, int) { return true; }};
}
// The rows a frame of the default pattern packs into.
Bytes PatternRows(int width, int height) { return PackPixelRows({width, height, BitmapSpec().black}, width, height); }

// A working folder with the frame list's rows and the window's start values,
// and a chip that acknowledges every record.
struct Animation {
  QTemporaryDir folder;
  AnimationFields fields;
  ScriptedBench s;

  Animation() {
    fields.appDirectory = folder.path() + "/";
    // Rows count from 0 and files from 1. The stored names hold doubled backslashes, which the
    // command has to turn into the path that Path(k) gives.
    for (int k = 0; k < kAnimationFrames; ++k) fields.rows[k] = {QString("\\\\动画\\\\%1.bmp").arg(k + 1), "前景色"};
    fields.left = fields.top = "10";
    AcknowledgeEveryFrame(s.link, 0);
  }
  QString Path(int k) const { return folder.filePath(QString("动画/%1.bmp").arg(k)); }
  // A failed ASSERT returns from this helper only; the test that called it carries on.
  void Write(int k, const QByteArray& bytes) const { ASSERT_TRUE(WriteFileBytes(Path(k), bytes)); }
  void Write(int k, const BitmapSpec& spec) const { Write(k, BitmapBytes(spec)); }
  // Both ends are included, and the numbers are those of the files, from 1.
  void WriteAll(const BitmapSpec& spec, int from = 1, int to = kAnimationFrames) const {
    for (int k = from; k <= to; ++k) Write(k, spec);
  }
  // The folder is made first because mkfifo creates no parents, and it fails if the name exists,
  // so a file already written there must be removed beforehand. Nothing opens the writing end, so
  // a plain blocking open by the reader would hang the test.
  void MakeFifo(int k) const {
    QDir().mkpath(QFileInfo(Path(k)).path());
    ASSERT_EQ(mkfifo(Path(k).toLocal8Bit().constData(), 0600), 0);
  }

  bool Send() { return SendAnimation(s.bench, fields); }
  const std::vector<std::vector<uint8_t>>& sent() const { return s.link.writes; }
  std::vector<size_t> SentLengths() const {
    std::vector<size_t> lengths;
    for (const auto& frame : sent()) lengths.push_back(frame.size());
    return lengths;
  }
  // The rows carried by the frame record sent at index i.
  Bytes RowsSent(size_t i) const { return Bytes(sent().at(i).begin() + 6, sent().at(i).end() - 1); }
};

// The lengths of a successful run: the frame records, all alike, then the control record of 16
// bytes.
std::vector<size_t> RunOf(size_t frames, size_t frameLength) {
  std::vector<size_t> lengths(frames, frameLength);
  lengths.push_back(16);
  return lengths;
}

TEST(AnimationCommand, FrameFilesAreCheckedAndReadBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    std::function<void(const Animation&)> files;
    QString status;
    std::vector<size_t> sent;  // frame lengths, in order
    std::function<void(const Animation&)> check = nullptr;
  };
  // Whole and valid; the cases cut copies of it at different places.
  const QByteArray bmp = BitmapBytes(Sized(16, 16));
  // A frame record is 2 bytes of number and colour, the rows, and 5 bytes of framing. At 48 wide a
  // row takes 6 bytes, so 42 rows give 252 and pass, while 43 give 258 and are refused; 40 x 48
  // passes with 5 x 48 = 240. A file of 53 bytes is one short of the two bitmap heads (14 + 40)
  // and counts as unreadable, but one cut later is a format error. Cases that write only row 1
  // also show that it is judged before row 2 is looked for.
  const Case cases[] = {
      {"48 x 42: 252 bytes of rows", [](const Animation& a) { a.WriteAll(Sized(48, 42)); }, kSucceeded,
       RunOf(7, 2 + 252 + 5)},
      {"48 x 43 refused", [](const Animation& a) { a.WriteAll(Sized(48, 43)); }, kBadSize, {}},
      {"49 wide refused", [](const Animation& a) { a.WriteAll(Sized(49, 8)); }, kBadSize, {}},
      {"0 wide refused", [](const Animation& a) { a.WriteAll(Sized(0, 16)); }, kBadSize, {}},
      {"0 high refused", [](const Animation& a) { a.WriteAll(Sized(16, 0)); }, kBadSize, {}},
      {"40 x 48: 240 bytes of rows", [](const Animation& a) { a.WriteAll(Sized(40, 48)); }, kSucceeded,
       RunOf(7, 2 + 240 + 5)},
      {"24 bits a point", [](const Animation& a) { a.WriteAll({.bitsPerPoint = 24}); }, kNotMonochrome, {}},
      {"53 bytes", [&bmp](const Animation& a) { a.Write(1, bmp.left(53)); }, kReadFailed, {}},
      {"row 1 missing", [](const Animation& a) { a.WriteAll(Sized(16, 16), 2); }, kReadFailed, {}},
      {"row 3 missing",
       [](const Animation& a) {
         a.WriteAll(Sized(16, 16));
         QFile::remove(a.Path(3));
       },
       kReadFailed,
       {}},
      {"row 2 does not decode",
       [](const Animation& a) {
         a.WriteAll(Sized(16, 16));
         // Repeated to 128 bytes so that it is longer than the bitmap heads and fails on its
         // content, not its length.
         a.Write(2, QByteArray("not a picture at all, only words").repeated(4));
       },
       kNotMonochrome,
       {}},
      // A frame must come whole from its file: the decoder would fill the
      // rows a cut file lacks with stray memory.
      {"row 1 cut in its rows", [&bmp](const Animation& a) { a.Write(1, bmp.left(100)); }, kNotMonochrome, {}},
      {"row 1 cut in its palette", [&bmp](const Animation& a) { a.Write(1, bmp.left(58)); }, kNotMonochrome, {}},
      {"row 1 higher in its head than its rows",
       [](const Animation& a) {
         QByteArray bytes = BitmapBytes(Sized(16, 8));
         // Byte 22 is the low byte of the height: the head now claims 16 rows where 8 are stored.
         bytes[22] = 16;
         a.Write(1, bytes);
       },
       kNotMonochrome,
       {}},
      {"row 6 cut in its rows",
       [&bmp](const Animation& a) {
         a.WriteAll(Sized(16, 16));
         // One missing byte in the sixth file must also keep the five good frames before it from
         // being sent.
         a.Write(6, bmp.left(bmp.size() - 1));
       },
       kNotMonochrome,
       {}},
      {"row 1 a FIFO", [](const Animation& a) { a.MakeFifo(1); }, kReadFailed, {}},
      {"row 4 a FIFO",
       [](const Animation& a) {
         a.WriteAll(Sized(16, 16));
         QFile::remove(a.Path(4));
         a.MakeFifo(4);
       },
       kReadFailed,
       {}},
      {"a smaller later frame: the missing points are 0",
       [](const Animation& a) {
         a.WriteAll(Sized(16, 16));
         a.Write(2, AllBlack(8, 4));
       },
       kSucceeded, RunOf(7, 2 + 32 + 5),
       [](const Animation& a) {
         Bytes rows(32, 0);
         // The run is 16 wide, so a row takes two bytes. The 8 x 4 picture fills the first byte of
         // the first four rows, at 0, 2, 4 and 6.
         for (int y = 0; y < 4; ++y) rows[2 * y] = 0xFF;
         EXPECT_EQ(a.RowsSent(1), rows);
       }},
      {"a larger later frame is cut at its top left",
       [](const Animation& a) {
         a.WriteAll(Sized(16, 16));
         a.Write(2, AllBlack(24, 24));
       },
       kSucceeded, RunOf(7, 2 + 32 + 5), [](const Animation& a) { EXPECT_EQ(a.RowsSent(1), Bytes(32, 0xFF)); }},
      {"rows stored top down: the height's magnitude",
       [](const Animation& a) { a.WriteAll({.width = 16, .height = 10, .topDown = true}); }, kSucceeded,
       RunOf(7, 2 + 20 + 5),
       [](const Animation& a) {
         EXPECT_EQ(a.RowsSent(0), PatternRows(16, 10));
         // Byte 14 of the control record is the frame height, which must be 10 although the head
         // of a top-down file stores it as negative.
         EXPECT_EQ(a.sent().back()[14], 10);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Animation a;
    c.files(a);
    EXPECT_EQ(a.Send(), c.status == kSucceeded);
    EXPECT_EQ(a.s.sinks.statuses, QStringList{c.status});
    EXPECT_EQ(a.SentLengths(), c.sent);
    // Refused files must be found before the port is touched, not just before the first write.
    if (c.sent.empty()) {
      EXPECT_TRUE(a.s.link.opened.isEmpty());
    }
    if (c.check) c.check(a);
  }
}

TEST(AnimationCommand, StartValuesWith32x32FramesSendSevenFramesAndTheControlRecord) {
  Animation a;
  a.WriteAll(Sized(32, 32));
  ASSERT_TRUE(a.Send());
  // 32 x 32 points are 4 x 32 = 128 bytes of rows, and 128 + 7 = 135.
  ASSERT_EQ(a.SentLengths(), RunOf(7, 135));
  for (int k = 1; k <= 7; ++k) {
    const Bytes& frame = a.sent()[k - 1];
    // The length byte 0x82 is 130: the 128 bytes of rows with the frame number and the colour
    // before them.
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 6), (Bytes{0x55, 0xAA, 0x06, 0x82, uint8_t(k), 0x00}));
    EXPECT_EQ(a.RowsSent(k - 1), PatternRows(32, 32));
  }
  // The first payload byte is 0 where frame records carry their number from 1. Then come 7 frames
  // at byte 6, left and top as two-byte 10s, and the size 0x20 x 0x20. The last byte is the sum of
  // those after 55 AA.
  EXPECT_EQ(a.sent().back(),
            (Bytes{0x55, 0xAA, 0x06, 0x0B, 0x00, 0x80, 0x07, 0x00, 0x02, 0x00, 0x0A, 0x00, 0x0A, 0x20, 0x20, 0xEE}));
  // One heading, a sent and a received line for each record, one blank line.
  const QStringList& lines = a.s.sinks.lines;
  // 1 + 2 x 8 + 1 lines, so the control record's pair stands at 15 and 16.
  ASSERT_EQ(lines.size(), 18);
  EXPECT_EQ(lines.first(), "【动画叠加命令】");
  EXPECT_TRUE(lines[15].startsWith("发送：55 AA 06 0B "));
  EXPECT_TRUE(lines[16].startsWith("接收：55 AA 06 01 "));
  EXPECT_EQ(lines.last(), "");
  EXPECT_FALSE(a.s.link.IsOpen());
}

TEST(AnimationCommand, FrameCountControlOnlyAndTheControlRecordsFields) {
  Animation three;
  three.WriteAll(Sized(8, 8), 1, 3);  // rows 4..7 are not read
  three.fields.frameCount = 3;
  EXPECT_TRUE(three.Send());
  ASSERT_EQ(three.SentLengths(), RunOf(3, 2 + 8 + 5));
  EXPECT_EQ(three.sent().back()[6], 3);

  Animation controlOnly;
  controlOnly.Write(1, Sized(24, 20));  // still checked, still gives the size
  controlOnly.fields = {
      controlOnly.fields.appDirectory, controlOnly.fields.rows, "575", "511", 7, 5, true, false, true};
  EXPECT_TRUE(controlOnly.Send());
  ASSERT_EQ(controlOnly.sent().size(), 1u);
  // 575 is 0x023F and 511 is 0x01FF. The bytes after 55 AA add up to 0x19A, of which the checksum
  // keeps the low byte, 0x9A.
  EXPECT_EQ(controlOnly.sent()[0],
            (Bytes{0x55, 0xAA, 0x06, 0x0B, 0x00, 0x00, 0x05, 0x10, 0x07, 0x02, 0x3F, 0x01, 0xFF, 24, 20, 0x9A}));

  // No files are written at all: even a control record alone needs the first one for its size.
  Animation noFirst;
  noFirst.fields.controlOnly = true;
  noFirst.Send();
  EXPECT_EQ(noFirst.s.sinks.statuses, QStringList{kReadFailed});

  // 576 is one past the greatest left position, 575, which the control-only run above accepts.
  for (const char* left : {"576", "-1", "ten"}) {
    Animation badPosition;
    badPosition.WriteAll(Sized(8, 8));
    badPosition.fields.left = left;
    badPosition.Send();
    EXPECT_EQ(badPosition.s.sinks.statuses, QStringList{"动画叠加命令失败：请输入合法的坐标数值"});
    EXPECT_TRUE(badPosition.sent().empty());
  }
}

// Byte 5 of a frame record is the caption's place in the colour list, taken from the row of the
// same frame. A caption not in the list is sent as 0, the same as the start value.
TEST(AnimationCommand, EachFrameCarriesItsRowsColour) {
  Animation a;
  a.WriteAll(Sized(8, 8));
  a.fields.rows[0].colour = "无背景色仅前景边";
  a.fields.rows[1].colour = "前景色加背景边";
  a.fields.rows[2].colour = "no such colour";
  ASSERT_TRUE(a.Send());
  EXPECT_EQ(a.sent()[0][5], 7);
  EXPECT_EQ(a.sent()[1][5], 2);
  EXPECT_EQ(a.sent()[2][5], 0);
  EXPECT_EQ(a.sent()[3][5], 0);
}

TEST(FrameBitmap, TheRowsStoredNameIsAPathUnderTheFolderOnEveryPlatform) {
  // Doubled backslashes become single slashes, and the folder's own closing slash is not repeated,
  // not even for the root.
  EXPECT_EQ(FrameFilePath("/work/bench/", "\\\\动画\\\\3.bmp"), "/work/bench/动画/3.bmp");
  EXPECT_EQ(FrameFilePath("/", "\\\\动画\\\\3.bmp"), "/动画/3.bmp");
}

// Selecting a row checks less than sending does: 48 x 48 passes here, though its 288 bytes of rows
// are too many for the command. A file of 53 bytes also gets the format message here, where
// sending reports a failed read.
TEST(FrameBitmap, SelectingARowReportsItsFileInAMessageBox) {
  Animation a;
  a.Write(1, Sized(48, 48));  // accepted here, refused by the command
  a.Write(2, BitmapBytes(Sized(8, 8)).left(53));
  a.Write(3, {.bitsPerPoint = 24});
  a.Write(4, Sized(8, 49));
  a.MakeFifo(5);
  const QString openFailed = "帧图象文件异常：打开文件失败，请检查文件是否存在或被其他软件使用！";
  const QString notAFrame = "帧图象文件异常：图像文件必须是宽和高均不大于48像素的单色位图！";
  EXPECT_EQ(CheckSelectedFrame(a.s.desktop, a.Path(1)), QSize(48, 48));
  // Row 5 is a FIFO and row 6 was never written; both count as files that cannot be opened.
  for (int k : {2, 3, 4, 5, 6}) EXPECT_EQ(CheckSelectedFrame(a.s.desktop, a.Path(k)), std::nullopt) << k;
  // One message for each refused row, in order, and none for row 1.
  EXPECT_EQ(a.s.desktop.messages, (QStringList{notAFrame, notAFrame, notAFrame, openFailed, openFailed}));
}

}  // namespace
