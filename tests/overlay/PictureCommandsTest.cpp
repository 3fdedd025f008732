/*
 * Sends the picture and cursor commands over a scripted link and compares the bytes written, the
 * status text and the log. Picture and Cursor each set up a new bench, script the acknowledgement,
 * send the same drawing once and return the frame with its statuses. The expected rows come from
 * PackPixelRows, so these tests fix the headers around the rows, not the packing itself. Refused
 * fields must leave the link unopened, and a reply with the wrong code must end in a failure with
 * the link closed.
 */
#include <gtest/gtest.h>

#include "Acknowledgement.h"
#include "RecordingSinks.h"
#include "overlay/PictureCommands.h"

using namespace osd::command;
using namespace osd::overlay;

namespace {

using Bytes = std::vector<uint8_t>;

const QString kPictureOk = "图象叠加命令成功：请查看通信数据记录以获得更多信息";
const QString kCursorOk = "光标叠加命令成功：请查看通信数据记录以获得更多信息";

// A 40 x 40 drawing: a diagonal and a frame.
const PointSource kPicture{40, 40, [](int x, int y) { return x == y || x == 0 || y == 39; }};

// The window's start values.
PictureFields StartValues() { return {"10", "10", "40", "40", 0, false, true, true}; }

// The minimum keeps a short frame from being read past its end; it then simply compares unequal.
Bytes Head(const Bytes& frame, size_t n) { return Bytes(frame.begin(), frame.begin() + std::min(n, frame.size())); }
// Leaves out the checksum byte. The frame must be longer than from, so callers assert its size
// first.
Bytes Tail(const Bytes& frame, size_t from) { return Bytes(frame.begin() + from, frame.end() - 1); }

struct Sent {
  Bytes frame;
  QStringList statuses;
};

Sent Picture(const PictureFields& fields) {
  ScriptedBench s;
  AcknowledgeEveryFrame(s.link, 0);
  // The returned bool is not looked at; the statuses show how the command ended.
  SendPicture(s.bench, fields, kPicture);
  return {s.link.written, s.sinks.statuses};
}

Sent Cursor(const PictureFields& fields) {
  ScriptedBench s;
  AcknowledgeEveryFrame(s.link, 0);
  SendCursor(s.bench, fields, kPicture);
  return {s.link.written, s.sinks.statuses};
}

TEST(PictureCommands, StartValuesSendThePictureAndTheCursorWithItsRows) {
  const Bytes rows = PackPixelRows(kPicture, 40, 40);
  const Sent picture = Picture(StartValues());
  // 40 points need 5 bytes a row, so 40 rows make 200. The picture puts 7 payload bytes before
  // them, giving length CF (207) and a frame of 212; the cursor puts 13, giving D5 (213) and 218.
  ASSERT_EQ(picture.frame.size(), 212u);
  EXPECT_EQ(Head(picture.frame, 11), (Bytes{0x55, 0xAA, 0x09, 0xCF, 0x00, 0x00, 0x0A, 0x00, 0x0A, 0x28, 0x28}));
  EXPECT_EQ(Tail(picture.frame, 11), rows);
  EXPECT_EQ(picture.statuses, QStringList{kPictureOk});

  const Sent cursor = Cursor(StartValues());
  ASSERT_EQ(cursor.frame.size(), 218u);
  EXPECT_EQ(Head(cursor.frame, 17), (Bytes{0x55, 0xAA, 0x07, 0xD5, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x0A,
                                           0x00, 0x28, 0x00, 0x28}));
  EXPECT_EQ(Tail(cursor.frame, 17), rows);
  EXPECT_EQ(cursor.statuses, QStringList{kCursorOk});

  PictureFields bare = StartValues();
  // Without the bitmap the width and height go out as 0 and no rows follow, leaving just the 13
  // header bytes.
  bare.cursorEnabled = bare.cursorBitmap = false;
  EXPECT_EQ(Cursor(bare).frame, (Bytes{0x55, 0xAA, 0x07, 0x0D, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x0A,
                                       0x00, 0x00, 0x00, 0x00, 0x28}));
}

TEST(PictureCommands, EachCommandReadsOnlyItsOwnCheckBoxes) {
  PictureFields edged = StartValues();
  edged.colorMode = 7;  // "无背景色仅前景边"
  edged.doubled = true;
  // The doubled flag adds 10 to colour mode 7 in the picture's mode byte; the cursor carries the
  // mode alone.
  EXPECT_EQ(Picture(edged).frame[4], 0x17);
  EXPECT_EQ(Cursor(edged).frame[6], 0x07);

  // Runs through the eight combinations of the three boxes. The frame must stay the same when the
  // boxes that belong to the other command are reset.
  for (int mask = 0; mask < 8; ++mask) {
    PictureFields f = StartValues();
    f.doubled = mask & 1;
    f.cursorEnabled = mask & 2;
    f.cursorBitmap = mask & 4;
    SCOPED_TRACE(mask);
    PictureFields pictureOnly = StartValues();
    pictureOnly.doubled = f.doubled;
    EXPECT_EQ(Picture(f).frame, Picture(pictureOnly).frame);
    PictureFields cursorOnly = f;
    cursorOnly.doubled = false;
    EXPECT_EQ(Cursor(f).frame, Cursor(cursorOnly).frame);
  }
}

TEST(PictureCommands, RefuseBadPositionsAndSizesWithoutOpeningThePort) {
  const QString coordinates = "叠加命令失败：请输入合法的坐标数值";
  const QString size = "叠加命令失败：图像宽或高不合法";
  // Within 48 x 48 but too many rows for the frame: the message names the
  // limit of each command.
  const QString pictureRows =
      "叠加命令失败：图像数据超过248字节：每行字节数（宽除以8，向上取整）乘以高不能超过248，例如48×41或40×48";
  const QString cursorRows =
      "叠加命令失败：图像数据超过242字节：每行字节数（宽除以8，向上取整）乘以高不能超过242，例如48×40或40×48";
  struct Case {
    QString left, top, width, height;
    bool cursorBitmap;
    QString pictureRefusal;  // empty: sent
    QString cursorRefusal;
  };
  // The limits are what 255 leaves after the 7 or 13 header bytes. At 48 wide a row takes 6 bytes:
  // 41 rows make 246, which fits the picture but not the cursor, and 42 rows make 252, too many
  // for both.
  const Case cases[] = {
      {"575", "511", "40", "40", true, "", ""},
      {"576", "10", "40", "40", true, coordinates, coordinates},
      {"10", "512", "40", "40", true, coordinates, coordinates},
      {"-1", "10", "40", "40", true, coordinates, coordinates},
      {"10", "1 0", "40", "40", true, coordinates, coordinates},
      {"x", "10", "0", "40", true, coordinates, coordinates},  // the position is looked at first
      {"10", "10", "0", "40", true, size, size},
      {"10", "10", "40", "49", true, size, size},
      {"10", "10", "", "40", true, size, size},
      {"10", "10", "1", "1", true, "", ""},
      // The rows must fit the one-byte payload length: 248 bytes for a
      // picture, 242 for a cursor bitmap.
      {"10", "10", "48", "41", true, "", cursorRows},
      {"10", "10", "48", "42", true, pictureRows, cursorRows},
      {"10", "10", "48", "48", true, pictureRows, cursorRows},
      {"10", "10", "40", "48", true, "", ""},
      {"10", "10", "48", "48", false, pictureRows, ""},  // no bitmap: only 1..48 counts
      {"10", "10", "49", "48", false, size, size},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.left + "," + c.top + " " + c.width + "x" + c.height).toStdString());
    PictureFields f{c.left, c.top, c.width, c.height, 0, false, true, c.cursorBitmap};
    for (bool cursor : {false, true}) {
      ScriptedBench s;
      AcknowledgeEveryFrame(s.link, 0);
      cursor ? SendCursor(s.bench, f, kPicture) : SendPicture(s.bench, f, kPicture);
      const QString refusal = cursor ? c.cursorRefusal : c.pictureRefusal;
      const QString name = cursor ? "光标" : "图象";
      if (refusal.isEmpty()) {
        EXPECT_EQ(s.sinks.statuses, QStringList{cursor ? kCursorOk : kPictureOk});
      } else {
        // The refusal texts in the table lack the command's name, which is put in front here.
        EXPECT_EQ(s.sinks.statuses, QStringList{name + refusal});
        EXPECT_TRUE(s.link.opened.isEmpty());
        EXPECT_TRUE(s.sinks.lines.isEmpty());
      }
    }
  }
}

TEST(PictureCommands, AReplyEchoingAnotherCodeIsAReceiveFailure) {
  ScriptedBench s;
  // Answers the cursor command, code 07, with the picture's code 09, so the reply is well formed
  // but belongs to another command.
  s.link.onWrite = [](ScriptedLink& l, std::span<const uint8_t>) { Acknowledge(l, 0x09, 1); };
  EXPECT_FALSE(SendCursor(s.bench, StartValues(), kPicture));
  EXPECT_EQ(s.sinks.statuses, QStringList{"光标叠加命令失败：接收响应失败"});
  ASSERT_EQ(s.sinks.lines.size(), 3);
  EXPECT_EQ(s.sinks.lines[0], "【光标叠加命令】");
  EXPECT_FALSE(s.link.IsOpen());
}

}  // namespace
