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
         s.desktop.files.push_back(font);
         DownloadExternalFont(s.bench, {.memoryCapacity = 1});
       },
       "字库下载已取消", 1},
      {"internal font",
       [&](ScriptedBench& s) {
         s.desktop.files.push_back(font);
         DownloadInternalFont(s.bench, {});
       },
       "字库下载已取消", 1},
      {"power-up program",
       [&](ScriptedBench& s) {
         s.desktop.files.push_back(commands);
         s.desktop.answers.push_back(true);
         GenerateAndDownloadStaticProgram(s.bench, {dir.path()});
       },
       "下载已取消", 1},
  };
  for (const Download& d : downloads) {
    SCOPED_TRACE(d.name);
    ScriptedBench s;
    s.bench.rate = 115200;
    AnswerFrames(s.link);
    s.desktop.cancelAfter = 3;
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

}  // namespace
