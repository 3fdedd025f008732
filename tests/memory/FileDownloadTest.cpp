/*
 * Runs FileDownload against a scripted chip and checks the frames sent, the lines recorded and the
 * result returned. The tests script the chip's answers and open the port before the call, because
 * the download works on an open port and leaves it open. They cover complete downloads, inputs
 * turned down before anything is sent, and a chip that stops answering partway.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "MemoryChip.h"
#include "memory/FileDownload.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::memory;

namespace {

// The length is part of the name, so files of different lengths can share one folder; equal
// lengths overwrite each other with the same bytes.
QString WriteText(const QTemporaryDir& dir, int64_t length) {
  const QString path = dir.filePath(QStringLiteral("text%1.txt").arg(length));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(Pattern(length, 5));
  return path;
}

// The capacity is fixed at 1, so the case without external memory builds its inputs by hand.
FileDownloadInputs Inputs(const QString& path, const QString& address = "001FE000", int area = 0) {
  return {.path = path, .memoryCapacity = 1, .addressText = address, .textArea = area};
}

TEST(FileDownload, WritesTheWholeFileAtTheAreaAddress) {
  QTemporaryDir dir;
  const struct {
    int64_t length;
    QString address;
    int area;
    std::vector<int> blocks;
    // Start of the final block: 129 bytes from 0x1FE000 put it 0x80 further on, and 4096 bytes
    // from 0x1FF000 make 32 blocks, the last one 31 * 128 = 0xF80 in.
    uint32_t lastAddress;
  } cases[] = {
      {1, "001FE000", 0, {1}, 0x1FE000},
      {129, "001FE000", 0, {128, 1}, 0x1FE080},
      {4096, "001FF000", 1, std::vector<int>(32, 128), 0x1FFF80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    ScriptedBench s;
    AnswerFrames(s.link);
    s.link.OpenPort("COM1", 9600);
    const FileDownloadResult r = FileDownload(s.bench, Inputs(WriteText(dir, c.length), c.address, c.area));
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.fileLength, c.length);
    EXPECT_EQ(r.textArea, c.area);
    EXPECT_TRUE(r.bringToFront);
    std::vector<int> blocks;
    for (const SentFrame& f : Writes(s.link)) blocks.push_back(f.dataSize);
    EXPECT_EQ(blocks, c.blocks);
    EXPECT_EQ(Writes(s.link).back().address, c.lastAddress);
    EXPECT_EQ(WrittenData(s.link), Pattern(c.length, 5));
    EXPECT_EQ(s.sinks.lines, (QStringList{"【文件下载命令】", "正在擦除存储器...", "擦除存储器成功", "正在写入存储器...",
                                           "文件下载成功", ""}));
    EXPECT_TRUE(s.sinks.statuses.isEmpty());
    EXPECT_TRUE(s.link.IsOpen());  // the caller closes it
  }
}

// Both limits are tried just past their edge: 4097 is one byte too long, and 4096 bytes from
// 0xFFF001 would end at 0x1000000, one past the 24-bit range.
TEST(FileDownload, RefusalsSendNothing) {
  QTemporaryDir dir;
  const struct {
    const char* name;
    FileDownloadInputs inputs;
    QString line;
  } cases[] = {
      {"no external memory", {WriteText(dir, 10), 0, "001FE000", 0}, "文件下载失败：没有外部存储器"},
      {"missing file", Inputs(dir.filePath("none.txt")), "文件下载失败：打开文件失败"},
      {"no file name", Inputs(""), "文件下载失败：打开文件失败"},
      {"empty file", Inputs(WriteText(dir, 0)), "文件下载失败：文件大小必须在1-4096字节之间"},
      {"4097 bytes", Inputs(WriteText(dir, 4097)), "文件下载失败：文件大小必须在1-4096字节之间"},
      {"address not a number", Inputs(WriteText(dir, 10), "1FE00G"), "文件下载失败：存储器地址无效"},
      {"address beyond 24 bits", Inputs(WriteText(dir, 10), "01000000"), "文件下载失败：存储器地址无效"},
      {"file running past 24 bits", Inputs(WriteText(dir, 4096), "00FFF001"), "文件下载失败：存储器地址无效"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedBench s;
    AnswerFrames(s.link);
    s.link.OpenPort("COM1", 9600);
    const FileDownloadResult r = FileDownload(s.bench, c.inputs);
    EXPECT_FALSE(r.done);
    EXPECT_FALSE(r.bringToFront);
    EXPECT_TRUE(s.link.writes.empty());
    EXPECT_EQ(s.sinks.lines, (QStringList{c.line, ""}));
    EXPECT_TRUE(s.sinks.statuses.isEmpty());
  }
}

// Frame 0 is the erase and frame 2 the second of three blocks (128, 128 and 44 bytes), so the
// second case fails after data was written and fileLength must still be 0.
TEST(FileDownload, ARefusedRunKeepsNoLength) {
  QTemporaryDir dir;
  const QString path = WriteText(dir, 300);
  const struct {
    int refuseAt;
    QStringList lines;
  } cases[] = {
      {0, {"【文件下载命令】", "正在擦除存储器...", "擦除存储器失败", ""}},
      {2, {"【文件下载命令】", "正在擦除存储器...", "擦除存储器成功", "正在写入存储器...", "写入存储器失败", ""}},
  };
  for (const auto& c : cases) {
    ScriptedBench s;
    AnswerFrames(s.link, c.refuseAt, Refusal::Silence);
    s.link.OpenPort("COM1", 9600);
    const FileDownloadResult r = FileDownload(s.bench, Inputs(path, "001FF000", 1));
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.fileLength, 0u);
    // Set once the run has begun, even if it then fails; inputs refused up front leave it false.
    EXPECT_TRUE(r.bringToFront);
    EXPECT_EQ(s.sinks.lines, c.lines);
  }
}

}  // namespace
