/*
 * Downloads font libraries, a static program and a text file to a simulated chip and compares the
 * chip's memory with the bytes of the files. The scripted desktop stands in for the user: files
 * and answers are queued before a download asks for them. The later tests make the chip refuse a
 * block or hang up, and check that the tool stops, reports the step that failed, closes the port
 * and enables the window again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>

#include "ToolOnSimulator.h"
#include "memory/FileDownload.h"
#include "memory/FontDownload.h"
#include "memory/StaticProgramDownload.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::memory;
using namespace osd::sim;

namespace {

constexpr int kRate = 115200;

// The rate is the one each tool here is opened with; the tests that need a certain memory size
// pass its code.
SimulatorOptions Chip(int capacityCode = 1) {
  SimulatorOptions options;
  options.chip.probeRate = kRate;
  options.chip.capacityCode = capacityCode;
  return options;
}

QByteArray FontLibrary(int length) {
  QByteArray bytes(length, Qt::Uninitialized);
  // i * 13 alone would repeat every 256 bytes. Adding i / 256 shifts each page by one, so a block
  // written to a neighbouring page is noticed: byte 4 is 52 and byte 260 is 53.
  for (int i = 0; i < length; ++i) bytes[i] = static_cast<char>(i * 13 + i / 256);
  // Replaces four bytes by four, so the length stays as asked; length must be at least 4.
  bytes.replace(0, 4, QByteArray("\x18OSD", 4));
  return bytes;
}

// The file is closed when the function returns, so its bytes are on disk before a download opens
// the path.
QString Save(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  QFile file(dir.filePath(name));
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return file.fileName();
}

QByteArray Held(const ChipMemory& memory, uint32_t address, int length) {
  const auto bytes = memory.bytes().subspan(address, length);
  // Copies the bytes, so the result can leave Inspect while the chip goes on using its memory.
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), length);
}

const QString kFontSuccess = "字库下载命令成功：请查看通信数据记录以获得更多信息";

TEST(MemoryEndToEnd, ExternalFontLibraryLandsInExternalMemory) {
  SimulatorHost chip(Chip(1));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  QTemporaryDir dir;
  const QByteArray library = FontLibrary(20000);
  ToolOnSimulator tool(chip, kRate);
  tool.desktop.files.push_back(Save(dir, "ext.font", library));

  DownloadExternalFont(tool.bench, {.memoryCapacity = 1});

  EXPECT_EQ(tool.sinks.lastStatus(), kFontSuccess);
  EXPECT_EQ(tool.sinks.lines, (QStringList{"【外部字库下载命令】", "正在擦除存储器...", "擦除存储器成功",
                                            "正在写入存储器...", "写入存储器成功", ""}));
  EXPECT_EQ(chip.Inspect([&](const ChipSimulator& s) { return Held(s.state().externalMemory, 0, library.size()); }),
            library);
  EXPECT_FALSE(tool.link.IsOpen());
  EXPECT_TRUE(tool.desktop.enabled);
}

TEST(MemoryEndToEnd, InternalFontLibraryLandsAfterTheProgramArea) {
  SimulatorHost chip(Chip(0));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  QTemporaryDir dir;
  // One byte more than 131072, so the last byte needs the second region. A tool that erased or
  // wrote one region too few would fail the comparison.
  const QByteArray library = FontLibrary(131073);  // two erase regions
  ToolOnSimulator tool(chip, kRate);
  tool.desktop.files.push_back(Save(dir, "int.font", library));

  DownloadInternalFont(tool.bench, {.memoryCapacity = 0});

  EXPECT_EQ(tool.sinks.lastStatus(), kFontSuccess);
  // Unlike the external download, this one logs no line for a finished erase.
  EXPECT_EQ(tool.sinks.lines,
            (QStringList{"【内部字库下载命令】", "正在擦除存储器...", "正在写入存储器...", "写入存储器成功", ""}));
  // The library starts at 0x014000, 80 KB into internal memory.
  EXPECT_EQ(chip.Inspect([&](const ChipSimulator& s) {
              return Held(s.state().internalMemory, 0x014000, library.size());
            }),
            library);
}

TEST(MemoryEndToEnd, ARefusedBlockEndsTheDownload) {
  SimulatorOptions options = Chip(1);
  options.faults.refuseWriteAt = 1000;  // inside the eighth block
  SimulatorHost chip(options);
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  QTemporaryDir dir;
  ToolOnSimulator tool(chip, kRate);
  tool.desktop.files.push_back(Save(dir, "ext.font", FontLibrary(4096)));

  DownloadExternalFont(tool.bench, {.memoryCapacity = 1});

  EXPECT_EQ(tool.sinks.lastStatus(), "字库下载命令失败：写入存储器失败");
  EXPECT_EQ(tool.sinks.lines.last(2), (QStringList{"写入存储器失败", ""}));
  // The 4096 bytes would need many more blocks, so a count of nine shows that nothing was sent
  // after the refusal.
  EXPECT_EQ(chip.CommandCount(), 1 + 8);  // the erase and blocks up to the refused one
  EXPECT_FALSE(tool.link.IsOpen());
  EXPECT_TRUE(tool.desktop.enabled);
}

TEST(MemoryEndToEnd, StaticProgramAndTextFileLandWhereTheChipLooks) {
  SimulatorHost chip(Chip(4));  // 2 MB: the text areas sit at its end
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  QTemporaryDir dir;
  ToolOnSimulator tool(chip, kRate);
  tool.desktop.files.push_back(Save(dir, "cmd.txt", "55 AA 01 01 01 03 00\r\n"));
  // The answer to the question the download asks; like the file, it has to be queued beforehand.
  tool.desktop.answers.push_back(true);

  GenerateAndDownloadStaticProgram(tool.bench, {dir.path()});

  QFile cfg(QDir(dir.path()).filePath("User.cfg"));
  ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
  // The 16384 bytes from address 0 are compared with the whole of User.cfg, so the generated file
  // must have exactly that length as well.
  EXPECT_EQ(chip.Inspect([](const ChipSimulator& s) { return Held(s.state().internalMemory, 0, 16384); }),
            cfg.readAll());
  EXPECT_EQ(tool.sinks.lines.last(2), (QStringList{"下载静态命令成功", ""}));

  const QByteArray text = QByteArray("文本区的内容").repeated(30);
  // FileDownload works on a port that is already open, so the test opens and closes it. The font
  // downloads above do both themselves.
  ASSERT_TRUE(tool.link.OpenPort("COM1", kRate));
  // The address is hexadecimal text: 001FF000 is 2 MB minus 4 KB. The text has 30 x 18 = 540 bytes
  // and so fits into those 4 KB.
  const FileDownloadResult r = FileDownload(
      tool.bench, {.path = Save(dir, "area.txt", text), .memoryCapacity = 4, .addressText = "001FF000", .textArea = 1});
  tool.link.ClosePort();
  EXPECT_TRUE(r.done);
  EXPECT_EQ(r.fileLength, static_cast<uint32_t>(text.size()));
  EXPECT_EQ(chip.Inspect([&](const ChipSimulator& s) {
              return Held(s.state().externalMemory, 0x1FF000, text.size());
            }),
            text);
}

// Processor time of the whole process, in whole milliseconds: 2 s and 345678901 ns give 2345.
// Waiting adds nothing to it, which is what lets the test below tell waiting from spinning.
int64_t CpuMs() {
  timespec t{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

// The chip goes away in the middle of a download (its line hangs up, as when
// an adapter is unplugged): the tool notices at once, without spinning,
// rather than waiting out the erase's 35 s or blaming the memory late.
TEST(MemoryEndToEnd, ALineThatHangsUpEndsTheDownloadAtOnce) {
  struct Case {
    const char* name;
    Faults faults;
    QString status;
    QString lastLine;
  };
  const Case cases[] = {
      {"during the erase", {.silentAt = 1, .hangUpAfter = 1}, "字库下载命令失败：擦除存储器失败", "擦除存储器失败"},
      {"during the writes", {.hangUpAfter = 3}, "字库下载命令失败：写入存储器失败", "写入存储器失败"},
  };
  QTemporaryDir dir;
  const QString path = Save(dir, "ext.font", FontLibrary(8192));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatorOptions options = Chip(4);  // 2 MB: the erase may take 35 s
    options.faults = c.faults;
    SimulatorHost chip(options);
    ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
    ToolOnSimulator tool(chip, kRate);
    tool.desktop.files.push_back(path);

    // Both clocks start after the chip and the tool are set up, so the limits apply to the
    // download alone.
    const auto start = std::chrono::steady_clock::now();
    const int64_t cpuBefore = CpuMs();
    DownloadExternalFont(tool.bench, {.memoryCapacity = 4});
    const int64_t cpu = CpuMs() - cpuBefore;
    const auto wall =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();

    // Shows that the fault really struck; without it the times below would prove nothing.
    EXPECT_TRUE(chip.hungUp());
    EXPECT_LT(wall, 1000);
    // A loop that polls without sleeping would use about as much processor time as wall time. At
    // 400 ms of wall time the limit is 250 ms, and the 50 ms keep very short runs from failing on
    // ordinary work.
    EXPECT_LT(cpu, wall / 2 + 50);
    EXPECT_EQ(tool.sinks.lastStatus(), c.status);
    EXPECT_EQ(tool.sinks.lines.last(2), (QStringList{c.lastLine, ""}));
    EXPECT_FALSE(tool.link.IsOpen());
    EXPECT_TRUE(tool.desktop.enabled);
  }
}

}  // namespace
