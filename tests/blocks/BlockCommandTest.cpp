/*
 * Checks the command that sends one area's record to the chip, from the stored record to the bytes
 * on the link, the log lines and the status. Start-up values fill the records and controls, an
 * edit is saved from the controls into the selected record, and the command then works from the
 * records alone. Payloads are also built directly, to compare their layout without a link. A text
 * area differs from the others in that its file is downloaded first, and its area frame follows
 * only if that succeeds.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "Acknowledgement.h"
#include "BitmapFiles.h"
#include "RecordingSinks.h"
#include "blocks/BlockCommand.h"
#include "blocks/BlockFrame.h"
#include "blocks/BlockInit.h"
#include "blocks/BlockSaveLoad.h"
#include "link/Protocol.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::blocks;

namespace {

using Bytes = std::vector<uint8_t>;

// Bundles start-up records and controls with a scripted bench that acknowledges each frame. Tests
// for failures replace that reply after construction.
struct Started {
  BlockRecords records;
  BlockPageControls controls;
  ScriptedBench s;
  Started() {
    BlockAllInit(records, controls);
    AcknowledgeEveryFrame(s.link, 1);
  }
  // The save is essential: a changed control reaches a frame only through the record, and it goes
  // into whichever record the selectors name at that moment.
  void Edit(const std::function<void(BlockPageControls&)>& change) {
    change(controls);
    BlockAllSave(records, controls);
  }
  void Send(int page, int index) { RunBlockCommand(s.bench, records, {page, index, 3}); }
};

// Two upper-case digits per byte with single blanks between them. The blank at the end is trimmed
// here, while the log lines keep theirs, so the expected lines add it back.
QString Hex(const Bytes& bytes) {
  QString out;
  for (uint8_t b : bytes) out += QStringLiteral("%1 ").arg(b, 2, 16, QLatin1Char('0')).toUpper();
  return out.trimmed();
}

// The payload is 33 bytes, hence length 21: area number, 12 header bytes, format flag, seven
// zeros, format length and 11 bytes of zero-padded text. Left 422 appears as 01 A6. Disabling the
// area changes 80 to 00, which moves the checksum from 33 to B3. A ten-character date sets the
// flag to 80 and leaves one padding byte.
TEST(BlockCommand, DateAndTimeFramesByteForByte) {
  struct Case {
    const char* name;
    int index;
    std::function<void(BlockPageControls&)> change;
    QString frame;
  };
  const Case cases[] = {
      {"start-up date", 0, {},
       "55 AA 04 21 00 80 90 91 22 01 A6 00 0A 02 36 00 2C 00 00 00 00 00 00 00 00 08 "
       "78 78 2F 78 78 2F 78 78 00 00 00 33"},
      {"start-up time", 1, {},
       "55 AA 04 21 01 80 90 91 22 01 A6 00 36 02 36 00 58 00 00 00 00 00 00 00 00 08 "
       "78 78 3A 78 78 3A 78 78 00 00 00 A2"},
      {"ten-character date format", 0, [](BlockPageControls& c) { c.ComboDateTimeFormat = "xxxx/xx/xx"; },
       "55 AA 04 21 00 80 90 91 22 01 A6 00 0A 02 36 00 2C 80 00 00 00 00 00 00 00 0A "
       "78 78 78 78 2F 78 78 2F 78 78 00 A5"},
      {"area disabled", 0, [](BlockPageControls& c) { c.head.CheckBlockEnable = false; },
       "55 AA 04 21 00 00 90 91 22 01 A6 00 0A 02 36 00 2C 00 00 00 00 00 00 00 00 08 "
       "78 78 2F 78 78 2F 78 78 00 00 00 B3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Started t;
    t.controls.ComboDateTimeSelect = c.index;
    // The controls start out showing the date. Without this load, an edit of the time area would
    // save the date's values into the time record.
    BlockAllLoad(t.records, t.controls);
    if (c.change) t.Edit(c.change);
    t.Send(kDateTimePage, c.index);
    ASSERT_EQ(t.s.link.writes.size(), 1u);
    EXPECT_EQ(Hex(t.s.link.writes[0]), c.frame);
    const QString op = c.index == 0 ? "设置日期命令" : "设置时间命令";
    EXPECT_EQ(t.s.sinks.statuses, QStringList{op + "成功：请查看通信数据记录以获得更多信息"});
    // One exchange logs a heading, the frame sent, the reply and an empty line. The reply's
    // checksum 06 is 04 + 01 + 01.
    EXPECT_EQ(t.s.sinks.lines, (QStringList{"【" + op + "】", "发送：" + c.frame + " ", "接收：55 AA 04 01 01 06 ", ""}));
    EXPECT_FALSE(t.s.link.IsOpen());
  }
}

// The line count shows how far the command got. A port that won't open logs nothing, a short write
// leaves only the heading and the closing empty line, and a missing or wrong reply adds the sent
// frame between them. A reply with code 03 does not count as an answer to command 04.
TEST(BlockCommand, FailuresShowOneMessage) {
  struct Case {
    const char* name;
    std::function<void(ScriptedLink&)> arrange;
    QString status;
    int lines;
  };
  const Case cases[] = {
      {"port missing", [](ScriptedLink& l) { l.refuseOpen = true; },
       "通信失败：请检查串口是否存在或被其他程序占用", 0},
      {"short write", [](ScriptedLink& l) { l.writeLimit = 3; }, "设置日期命令失败：发送命令失败", 2},
      {"no reply", [](ScriptedLink& l) { l.onWrite = nullptr; }, "设置日期命令失败：接收响应失败", 3},
      {"other code", [](ScriptedLink& l) { l.onWrite = [](ScriptedLink& x, auto) { Acknowledge(x, 0x03, 1); }; },
       "设置日期命令失败：接收响应失败", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Started t;
    c.arrange(t.s.link);
    t.Send(kDateTimePage, 0);
    EXPECT_EQ(t.s.sinks.statuses, QStringList{c.status});
    ASSERT_EQ(t.s.sinks.lines.size(), c.lines);
    // A refused port leaves the list empty, and taking its first or last element would then be
    // invalid.
    if (c.lines > 0) {
      EXPECT_EQ(t.s.sinks.lines.first(), "【设置日期命令】");
      EXPECT_EQ(t.s.sinks.lines.last(), "");
    }
    if (c.lines == 3) {
      EXPECT_TRUE(t.s.sinks.lines[1].startsWith("发送：55 AA 04 21 "));
    }
    EXPECT_FALSE(t.s.link.IsOpen());
  }
}

// Each payload opens with the area number and 12 header bytes, and eight bytes of kind fields
// follow. Data and switch areas end with 44 bytes of text, 65 in all, while text areas end after
// 33.
TEST(BlockCommand, HiddenKindsShareOneLayout) {
  Started t;
  t.controls.PageBlock = kInfoPage;
  t.controls.ComboInfoSelect = 1;
  BlockAllLoad(t.records, t.controls);
  t.Edit([](BlockPageControls& c) {
    c.ComboInfoDot = 2;
    c.ComboInfoRefresh = 10;
    c.EditInfoAlert = "4095";
    c.EditInfoScale = "65535";
    c.EditInfoInit = "-2";
  });
  const Bytes data = *BlockPayload(t.records, kInfoPage, 1);
  ASSERT_EQ(data.size(), 65u);
  EXPECT_EQ(data[0], 8);  // area number of AD通道2
  EXPECT_EQ(Hex(Bytes(data.begin() + 1, data.begin() + 13)), "80 90 91 22 00 01 00 1F 01 2B 00 32");
  // In order: decimals 2, refresh 10, threshold 4095 as 0F FF, scale 65535 as FF FF, and base
  // value -2 in two's complement as FF FE.
  EXPECT_EQ(Hex(Bytes(data.begin() + 13, data.begin() + 21)), "02 0A 0F FF FF FF FF FE");
  EXPECT_EQ(data[21], 25);  // "AD通道2数值：************" in GBK
  EXPECT_EQ(data[22], 'A');

  const Bytes sw = *BlockPayload(t.records, kSwitchPage, 4);
  ASSERT_EQ(sw.size(), 65u);
  EXPECT_EQ(sw[0], 6);
  EXPECT_EQ(sw[21], 11);                 // "输出2低电平"
  // The low text takes one length byte and 21 text bytes, so the high text's length is at offset
  // 43.
  EXPECT_EQ(sw[21 + 1 + 21], 11);        // "输出2高电平"
  EXPECT_EQ(Hex(Bytes(sw.begin() + 13, sw.begin() + 21)), "00 00 00 00 00 00 00 00");

  // Set by hand because no download runs here. It comes out as 00 00 12 34, with the memory
  // address 00 1F F0 00 in the last four bytes.
  t.records.texts[1].fileLength = 0x1234;
  const Bytes text = *BlockPayload(t.records, kTextPage, 1);
  ASSERT_EQ(text.size(), 33u);
  EXPECT_EQ(text[0], 10);
  EXPECT_EQ(Hex(Bytes(text.begin() + 13, text.end())),
            "03 05 00 00 00 00 00 00 00 00 12 34 00 00 00 00 00 1F F0 00");

  // An index past the last switch and a page number without areas both yield no payload.
  EXPECT_FALSE(BlockPayload(t.records, kSwitchPage, 5));
  EXPECT_FALSE(BlockPayload(t.records, 4, 0));
}

TEST(BlockCommand, TextAreaDownloadsItsFileFirst) {
  Started refused;
  refused.records.texts[1].fileName = "/nonexistent/ad.txt";
  refused.records.texts[1].fileLength = 77;
  refused.Send(kTextPage, 1);
  EXPECT_TRUE(refused.s.link.writes.empty());
  EXPECT_EQ(refused.s.sinks.statuses, QStringList{"文本区2命令失败：文件下载失败"});
  EXPECT_EQ(refused.s.sinks.lines, (QStringList{"文件下载失败：打开文件失败", ""}));
  // A failed download must not replace the length already stored for the file.
  EXPECT_EQ(refused.records.texts[1].fileLength, 77u);
  EXPECT_FALSE(refused.s.link.IsOpen());
  EXPECT_FALSE(refused.s.desktop.busy);

  QTemporaryDir dir;
  QFile file(dir.filePath("ad.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(300, 'a'));
  file.close();
  Started ok;
  ok.records.texts[0].fileName = file.fileName();
  QList<bool> busyWhileSending;
  ok.s.link.onWrite = [&](ScriptedLink& l, std::span<const uint8_t> w) {
    busyWhileSending << ok.s.desktop.busy;
    // Answers with the code of the frame just received, because erase, block and area frames do
    // not share one code.
    Acknowledge(l, w[2], 1);
  };
  ok.Send(kTextPage, 0);
  // One entry per write: the busy state covers the download and the area frame after it.
  EXPECT_EQ(busyWhileSending, QList<bool>(5, true));
  EXPECT_FALSE(ok.s.desktop.busy);
  // The length is stored before the area payload is built, so the same 300 shows up in that frame
  // as 00 00 01 2C.
  EXPECT_EQ(ok.records.texts[0].fileLength, 300u);
  ASSERT_EQ(ok.s.link.writes.size(), 5u);  // erase, three blocks, the area
  EXPECT_EQ(ok.s.link.writes[0][2], 0x0D);
  const Bytes& area = ok.s.link.writes.back();
  EXPECT_EQ(area[2], kInfoArea);
  EXPECT_EQ(area[4], 9);  // area number of 文本区1
  // The 4 skips 55 AA, the code and the length, so the rest is an offset into the payload.
  EXPECT_EQ(Hex(Bytes(area.begin() + 4 + 21, area.begin() + 4 + 33)), "00 00 01 2C 00 00 00 00 00 1F E0 00");
  EXPECT_EQ(ok.s.sinks.lastStatus(), "文本区1命令成功：请查看通信数据记录以获得更多信息");
  const QStringList& lines = ok.s.sinks.lines;
  const qsizetype heading = lines.indexOf("【文本区1命令】");
  ASSERT_GT(heading, 0);
  EXPECT_EQ(lines[heading - 2], "文件下载成功");
  EXPECT_EQ(lines.size(), heading + 4);
  EXPECT_FALSE(ok.s.link.IsOpen());
}

// The first three questions let the erase and two blocks through, and the fourth stops the
// download. Those frames stay sent, but the stored length remains 0, no area frame follows, and
// the port and window are released as after a normal run.
TEST(BlockCommand, ACancelledTextFileSendsNoArea) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ad.txt");
  ASSERT_TRUE(WriteFileBytes(path, QByteArray(1000, 'a')));
  Started t;
  t.records.texts[0].fileName = path;
  t.s.desktop.cancelAfter = 3;  // asked before the erase and each block
  t.Send(kTextPage, 0);
  ASSERT_EQ(t.s.link.writes.size(), 3u);  // the erase and two blocks
  EXPECT_EQ(t.s.sinks.statuses, QStringList{"下载已取消"});
  EXPECT_EQ(t.s.sinks.lines.last(2), (QStringList{"写入存储器已取消", ""}));
  EXPECT_EQ(t.records.texts[0].fileLength, 0u);
  EXPECT_FALSE(t.s.link.IsOpen());
  EXPECT_TRUE(t.s.desktop.enabled);
  EXPECT_FALSE(t.s.desktop.busy);
}

// An empty path stands for a cancelled dialog and becomes no value, so it can't be mistaken for a
// file name.
TEST(BlockCommand, ChoosingATextFile) {
  ScriptedDesktop desktop;
  desktop.files = {"/home/u/a.txt", ""};
  EXPECT_EQ(ChooseTextFile(desktop), std::optional<QString>("/home/u/a.txt"));
  EXPECT_EQ(ChooseTextFile(desktop), std::nullopt);
  EXPECT_EQ(desktop.dialogTitles, (QStringList{"打开广告文本文件", "打开广告文本文件"}));
  EXPECT_EQ(desktop.dialogKinds, (QList<FileKind>{FileKind::Text, FileKind::Text}));
}

}  // namespace
