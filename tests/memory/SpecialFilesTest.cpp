#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "RecordingSinks.h"
#include "memory/FileDownload.h"
#include "memory/FontDownload.h"
#include "memory/StaticProgramDownload.h"

using namespace osd::memory;

namespace {

// Every file a picker offers is opened only when it is a regular file: a
// FIFO with no writer, a folder or a device is refused at once with the
// command's own message, and nothing else happens.
TEST(SpecialFiles, EveryPickerRefusesThemWithItsOwnMessage) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath("fifo");
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const QString folder = dir.filePath("folder");
  ASSERT_TRUE(QDir().mkdir(folder));

  struct Picker {
    const char* name;
    std::function<void(ScriptedBench&, const QString&)> run;
    QString status;      // its message in the status line
    QStringList record;  // or its lines in the record
  };
  const Picker pickers[] = {
      {"external font",
       [](ScriptedBench& s, const QString& path) {
         s.desktop.files.push_back(path);
         DownloadExternalFont(s.bench, {.memoryCapacity = 1});
       },
       "字库下载失败：打开字库文件失败",
       {}},
      {"internal font",
       [](ScriptedBench& s, const QString& path) {
         s.desktop.files.push_back(path);
         DownloadInternalFont(s.bench, {});
       },
       "字库下载失败：打开字库文件失败",
       {}},
      {"command file",
       [&dir](ScriptedBench& s, const QString& path) {
         s.desktop.files.push_back(path);
         GenerateAndDownloadStaticProgram(s.bench, {dir.path()});
       },
       "生成静态命令失败：打开命令文件失败",
       {}},
      {"text file",
       [](ScriptedBench& s, const QString& path) {
         FileDownload(s.bench, {.path = path, .memoryCapacity = 1, .addressText = "001FE000"});
       },
       {},
       {"文件下载失败：打开文件失败", ""}},
  };
  for (const QString& special : {fifo, folder, QStringLiteral("/dev/null")}) {
    for (const Picker& picker : pickers) {
      SCOPED_TRACE(picker.name + (" on " + special.toStdString()));
      ScriptedBench s;
      s.bench.rate = 115200;
      picker.run(s, special);
      EXPECT_EQ(s.sinks.statuses, picker.status.isEmpty() ? QStringList() : QStringList{picker.status});
      EXPECT_EQ(s.sinks.lines, picker.record);
      EXPECT_TRUE(s.link.opened.isEmpty());
      EXPECT_TRUE(s.desktop.enabledChanges.isEmpty());
    }
  }
  EXPECT_FALSE(QFile::exists(dir.filePath("User.cfg")));
}

}  // namespace
