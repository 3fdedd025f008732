#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "BitmapFiles.h"
#include "MemoryChip.h"
#include "memory/FontDownload.h"
#include "memory/StaticProgramDownload.h"

using namespace osd::memory;

namespace {

// Cancel asked for after three blocks: the block in flight is answered, no
// further one is sent, and everything is put back.
TEST(DownloadCancel, StopsAfterTheBlockInFlightAndPutsEverythingBack) {
  QTemporaryDir dir;
  QByteArray library = Pattern(8192, 5);
  library.replace(0, 4, QByteArray("\x18OSD", 4));
  const QString font = dir.filePath("lib.font");
  const QString commands = dir.filePath("cmd.txt");
  ASSERT_TRUE(WriteFileBytes(font, library));
  ASSERT_TRUE(WriteFileBytes(commands, "55 AA 01 01 01 03 00\r\n"));

  struct Download {
    const char* name;
    std::function<void(ScriptedBench&)> run;
    QString status;
    int erases;
  };
  const Download downloads[] = {
      {"external font",
       [&](ScriptedBench& s) {
         EXPECT_TRUE(DownloadExternalFont(s.bench, {.memoryCapacity = 1, .path = font}).cancelled);
       },
       "字库下载已取消", 1},
      {"internal font",
       [&](ScriptedBench& s) {
         EXPECT_TRUE(DownloadInternalFont(s.bench, {.path = font}).cancelled);
       },
       "字库下载已取消", 1},
      {"power-up program",
       [&](ScriptedBench& s) {
         const auto program = GenerateStaticProgram(s.bench, {dir.path(), commands});
         ASSERT_TRUE(program);
         EXPECT_TRUE(DownloadStaticProgram(s.bench, *program).cancelled);
       },
       "下载已取消", 1},
  };
  for (const Download& d : downloads) {
    SCOPED_TRACE(d.name);
    ScriptedBench s;
    s.bench.rate = 115200;
    AnswerFrames(s.link);
    s.desktop.cancelAfter = 4;  // asked before the erase and each block
    d.run(s);
    EXPECT_EQ(s.link.writes.size(), static_cast<size_t>(d.erases + 3));
    EXPECT_EQ(s.sinks.lastStatus(), d.status);
    EXPECT_EQ(s.sinks.lines.last(3), (QStringList{"正在写入存储器...", "写入存储器已取消", ""}));
    EXPECT_FALSE(s.link.IsOpen());
    EXPECT_EQ(s.desktop.enabledChanges, (QList<bool>{false, true}));
    EXPECT_EQ(s.desktop.cancelOffers, (QList<bool>{true, false}));
    EXPECT_FALSE(s.desktop.busy);
  }
}

// Cancel during a wait for the chip ends the wait at the next empty read
// (a tenth of a second), the long erase waits included, and the record says
// the run was cancelled, not refused.
TEST(DownloadCancel, EndsEveryWaitOfTheRunAtOnce) {
  QTemporaryDir dir;
  QByteArray library = Pattern(8192, 5);
  library.replace(0, 4, QByteArray("\x18OSD", 4));
  const QString font = dir.filePath("lib.font");
  ASSERT_TRUE(WriteFileBytes(font, library));
  struct Case {
    const char* name;
    int silentFrame;  // 0: the erase
    int capacity;
    QString line;
  };
  const Case cases[] = {
      {"the erase of 16 MB (100 s)", 0, 7, "擦除存储器已取消"},
      {"the erase of 256 KB (10 s)", 0, 1, "擦除存储器已取消"},
      {"the third block", 3, 7, "写入存储器已取消"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedBench s;
    s.bench.rate = 115200;
    AnswerFrames(s.link, c.silentFrame, Refusal::Silence);
    // Asked before the erase and each block, then once in every empty read.
    s.desktop.cancelAfter = c.silentFrame + 1 + 4;
    EXPECT_TRUE(DownloadExternalFont(s.bench, {.memoryCapacity = c.capacity, .path = font}).cancelled);
    EXPECT_EQ(s.link.emptyReads, 5);
    EXPECT_EQ(s.link.writes.size(), static_cast<size_t>(c.silentFrame + 1));
    EXPECT_EQ(s.sinks.lastStatus(), "字库下载已取消");
    EXPECT_EQ(s.sinks.lines.last(2), (QStringList{c.line, ""}));
    EXPECT_FALSE(s.link.IsOpen());
  }
}

}  // namespace
