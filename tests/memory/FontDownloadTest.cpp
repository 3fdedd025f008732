/*
 * Runs the external and internal font downloads against a scripted chip, from the checks made
 * before the port is opened to the clean-up after the last block. Unlike the file download, these
 * open and close the port themselves, at the rate set on the bench, and report through status
 * texts as well as recorded lines. The tests also follow the desktop state: the window is disabled
 * during a run and enabled again afterwards, whether the run succeeds or is refused.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "MemoryChip.h"
#include "memory/FontDownload.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::memory;

namespace {

// Also decides in the table below whether a case is expected to have run, so it must match the
// final status exactly.
const QString kSuccess = "字库下载命令成功：请查看通信数据记录以获得更多信息";
const QString kInvalid = "字库下载失败：无效的字库文件";

// A font library of length bytes whose first four bytes are head.
QString WriteLibrary(const QTemporaryDir& dir, int64_t length, QByteArray head = QByteArray("\x18OSD", 4)) {
  QByteArray bytes = Pattern(length, 3);
  // Both the replaced range and the head are cut to the file's length. With length 3, inserting
  // all four head bytes would grow the file to 4 and the case for a file too short for its header
  // would no longer test that.
  bytes.replace(0, std::min<qsizetype>(head.size(), bytes.size()), head.left(bytes.size()));
  const QString path = dir.filePath(QStringLiteral("lib%1.font").arg(length));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return path;
}

TEST(FontDownload, ChecksComeInTheirOrderWithTheirMessages) {
  QTemporaryDir dir;
  enum Target { External, Internal };
  struct Case {
    const char* name;
    Target target;
    int capacity;
    int rate;
    std::function<QString()> file;  // the file chosen; null: refused before it is looked at
    QString status;                 // the last status; empty: none shown
  };
  // Returns a function so that the file is written only when its case runs. Several cases use
  // length 4096 with different heads and therefore the same path; written while the table is
  // built, the last head would replace the others. The head is captured by value because the
  // parameter is gone by the time the function is called.
  const auto library = [&](int64_t length, QByteArray head = QByteArray("\x18OSD", 4)) {
    return [&dir, length, head] { return WriteLibrary(dir, length, head); };
  };
  // Limits are tried on both sides: byte 0 may be 12 to 48, so 11 and 49 are refused; capacity 1
  // holds 262144 bytes, so 262145 is refused. The first case breaks two rules at once, no memory
  // and a rate of 9600, and its message shows which check comes first.
  const Case cases[] = {
      {"no external memory, before the baud check", External, 0, 9600, nullptr, "字库下载失败：没有外部存储器"},
      {"38400 refused", External, 1, 38400, nullptr, "字库下载失败：通信速率至少要设置为57600bps以减少下载时间"},
      {"38400 refused internally", Internal, 0, 38400, nullptr, "字库下载失败：通信速率至少要设置为57600bps以减少下载时间"},
      {"missing file", External, 1, 57600, [&dir] { return dir.filePath("none.font"); }, "字库下载失败：打开字库文件失败"},
      {"4095 bytes", External, 1, 57600, library(4095), kInvalid},
      {"byte 0 of 11", External, 1, 57600, library(4096, QByteArray("\x0BOSD", 4)), kInvalid},
      {"byte 0 of 49", External, 1, 460800, library(4096, QByteArray("\x31OSD", 4)), kInvalid},
      {"lower-case letters", External, 1, 57600, library(4096, QByteArray("\x18osd", 4)), kInvalid},
      {"byte 0 of 12 at 57600", External, 1, 57600, library(4096, QByteArray("\x0COSD", 4)), kSuccess},
      {"byte 0 of 48 at 460800", External, 1, 460800, library(4096, QByteArray("\x30OSD", 4)), kSuccess},
      {"as large as 256K", External, 1, 57600, library(262144), kSuccess},
      {"larger than 256K", External, 1, 57600, library(262145), "字库下载失败：字库文件超过存储器容量"},
      {"internal ignores the memory size", Internal, 0, 57600, library(4096), kSuccess},
      {"internal header only", Internal, 0, 57600, library(4), kSuccess},
      {"internal, too short for a header", Internal, 0, 57600, library(3), kInvalid},
      {"internal largest", Internal, 0, 57600, library(917440), kSuccess},
      {"internal one byte more", Internal, 0, 57600, library(917441), kInvalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedBench s;
    AnswerFrames(s.link);
    s.bench.rate = c.rate;
    const FontDownloadInputs inputs{c.capacity, c.file ? c.file() : dir.filePath("never looked at")};
    const MemoryOutcome outcome =
        c.target == External ? DownloadExternalFont(s.bench, inputs) : DownloadInternalFont(s.bench, inputs);
    EXPECT_EQ(s.sinks.lastStatus(), c.status);
    // The check that needs no file must object in exactly the cases that have none, and pass those
    // whose fault lies in the file itself.
    EXPECT_EQ(CheckFontDownload(c.target == External ? FontTarget::External : FontTarget::Internal, c.rate,
                                c.capacity)
                  .has_value(),
              !c.file);
    const bool ran = c.status == kSuccess;
    EXPECT_EQ(outcome.bringToFront, ran);
    EXPECT_EQ(outcome.done, ran);
    // A refused input never reaches the port, so nothing is opened and no line is recorded.
    EXPECT_EQ(s.link.opened.size(), ran ? 1 : 0);
    if (!ran) {
      EXPECT_TRUE(s.sinks.lines.isEmpty());
    }
    EXPECT_TRUE(s.desktop.enabled);
    EXPECT_FALSE(s.link.IsOpen());
  }
}

TEST(FontDownload, ExternalSuccessShowsProgressAndLeavesSixLines) {
  QTemporaryDir dir;
  ScriptedBench s;
  AnswerFrames(s.link);
  const QString path = WriteLibrary(dir, 32768);
  s.bench.rate = 115200;
  DownloadExternalFont(s.bench, {.memoryCapacity = 2, .path = path});

  EXPECT_EQ(s.link.opened, QStringList{"COM1@115200"});
  // 32768 bytes are 256 blocks of 128, and only three percentages are shown: the start, 16384
  // bytes (128 blocks) and the end. The progress value -1 that follows marks the end of the run.
  EXPECT_EQ(s.sinks.statuses, (QStringList{"正在进行字库下载... 0%", "正在进行字库下载... 50%",
                                            "正在进行字库下载... 100%", kSuccess}));
  EXPECT_EQ(s.desktop.progress, (QList<int>{0, 50, 100, -1}));
  EXPECT_EQ(s.desktop.pendingEvents, 2);
  EXPECT_EQ(s.desktop.enabledChanges, (QList<bool>{false, true}));
  EXPECT_FALSE(s.desktop.busy);
  EXPECT_EQ(s.sinks.lines, (QStringList{"【外部字库下载命令】", "正在擦除存储器...", "擦除存储器成功", "正在写入存储器...",
                                         "写入存储器成功", ""}));
  // One erase at address 0 covers the whole run.
  EXPECT_EQ(EraseAddressesSent(s.link), std::vector<uint32_t>{0});
  EXPECT_EQ(Writes(s.link).size(), 256u);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(WrittenData(s.link), file.readAll());  // header included
  EXPECT_EQ(s.link.closes, 1);
}

TEST(FontDownload, InternalSuccessRedrawsEveryTenBlocksAndLeavesFiveLines) {
  QTemporaryDir dir;
  ScriptedBench s;
  AnswerFrames(s.link);
  s.bench.rate = 57600;
  DownloadInternalFont(s.bench, {.memoryCapacity = 0, .path = WriteLibrary(dir, 4800)});

  EXPECT_EQ(s.sinks.statuses, (QStringList{"正在进行字库下载... 0%", "正在进行字库下载... 50%",
                                            "正在进行字库下载... 100%", kSuccess}));
  // One line fewer than the external download: a successful erase is not recorded here.
  EXPECT_EQ(s.sinks.lines,
            (QStringList{"【内部字库下载命令】", "正在擦除存储器...", "正在写入存储器...", "写入存储器成功", ""}));
  EXPECT_EQ(s.desktop.pendingEvents, 3);  // after the erase, at 2400 and 4800 bytes
  EXPECT_EQ(Writes(s.link).front().address, 0x014000u);
  EXPECT_TRUE(s.desktop.enabled);
}

// The two refusals hit the erase (frame 0) and the fifth block (frame 5).
TEST(FontDownload, ARefusalLeavesTheWindowEnabledAndThePortClosed) {
  const struct {
    int refuseAt;
    QString status;
    QString lastLine;
  } cases[] = {
      {0, "字库下载命令失败：擦除存储器失败", "擦除存储器失败"},
      {5, "字库下载命令失败：写入存储器失败", "写入存储器失败"},
  };
  QTemporaryDir dir;
  const QString path = WriteLibrary(dir, 4096);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refuseAt);
    ScriptedBench s;
    AnswerFrames(s.link, c.refuseAt, Refusal::PayloadZero);
    s.bench.rate = 57600;
    DownloadExternalFont(s.bench, {.memoryCapacity = 1, .path = path});
    EXPECT_EQ(s.sinks.lastStatus(), c.status);
    EXPECT_EQ(s.sinks.lines.last(2), (QStringList{c.lastLine, ""}));
    // The erase counts as a write here, so a refusal at frame 5 leaves six: the erase and five
    // blocks. The refused frame is not repeated and none of the remaining 27 blocks of the
    // 4096-byte file is sent.
    EXPECT_EQ(s.link.writes.size(), static_cast<size_t>(c.refuseAt + 1));
    EXPECT_EQ(s.desktop.enabledChanges, (QList<bool>{false, true}));
    EXPECT_EQ(s.desktop.progress.last(), -1);
    EXPECT_FALSE(s.link.IsOpen());
  }
}

// The file, rate and capacity are all valid, so opening the port is the only step that can fail.
// The single status shows that not even 0% was displayed, and the empty list of changes that the
// window was never disabled.
TEST(FontDownload, APortThatCannotBeOpenedIsReportedBeforeTheWindowIsLocked) {
  QTemporaryDir dir;
  ScriptedBench s;
  s.link.refuseOpen = true;
  s.bench.rate = 57600;
  DownloadExternalFont(s.bench, {.memoryCapacity = 1, .path = WriteLibrary(dir, 4096)});
  EXPECT_EQ(s.sinks.statuses, QStringList{"通信失败：请检查串口是否存在或被其他程序占用"});
  EXPECT_TRUE(s.desktop.enabledChanges.isEmpty());
  EXPECT_TRUE(s.sinks.lines.isEmpty());
}

}  // namespace
