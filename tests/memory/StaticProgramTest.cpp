/*
 * Checks how text with hex command lines becomes a 16384-byte program image, and how the command
 * handler saves that image as User.cfg and downloads it. The StaticProgram tests call the builder
 * directly on text made by CommandLine, Repeat and Zeros, and read the image back with Stored. The
 * StaticProgramCommand tests go through StaticRun, which queues the dialog answers before the
 * handler starts and then looks at the file, the log, the status line and the frames. The image
 * starts with "CFG " and a one-byte line count, and the stored lines follow from offset 5.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "MemoryChip.h"
#include "memory/StaticProgram.h"
#include "memory/StaticProgramDownload.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::memory;

namespace {

// A command line as hex text: 55 AA code N, N payload bytes, a checksum and
// the extra byte (N + 6 bytes in all).
std::string CommandLine(int payload, uint8_t code = 0x01) {
  std::string text = "55 AA";
  // Room for a blank, two digits and the terminating zero; add masks its value to one byte so the
  // text cannot grow longer.
  char hex[4];
  const auto add = [&](int b) {
    std::snprintf(hex, sizeof hex, " %02X", b & 0xFF);
    text += hex;
  };
  add(code);
  add(payload);
  // Counts through the payload and on through the checksum and extra byte, so the checksum
  // position holds a counting value and not a sum. CommandLine(1) gives 55 AA 01 01 00 01 02.
  for (int i = 0; i < payload + 2; ++i) add(i);
  return text;
}

// Ends the last line too. That matters near the size limit, where a line with a line end and one
// without are treated differently.
std::string Repeat(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line + "\r\n";
  return text;
}

// count bytes of 00 as text.
std::string Zeros(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "00 ";
  return text;
}

StaticProgram Build(const std::string& text) {
  return BuildStaticProgram({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// Does no range check: from + count must stay within the image.
std::vector<uint8_t> Stored(const StaticProgram& p, int from, int count) {
  return {p.image.begin() + from, p.image.begin() + from + count};
}

// Two adjacent hex digits make a byte and anything left single is dropped: "007" gives 00, and
// "0x55" gives 55 because x parts the 0 from it. In "add" the letters ad become the byte AD, so
// the line no longer begins with 55 AA and is not stored. The line buffer holds 260 bytes, which
// is a payload of 254 plus 6; a payload of 255 needs 261 and is lost.
TEST(StaticProgram, ScansLinesOfHexDigitPairs) {
  struct Case {
    const char* name;
    std::string text;
    int count;
    std::vector<uint8_t> first;  // the first stored line
  };
  const std::vector<uint8_t> seven = {0x55, 0xAA, 0x01, 0x01, 0x01, 0x03, 0x00};
  const std::vector<uint8_t> minimal = {0x55, 0xAA, 0x01, 0x00, 0x01, 0x00};
  const Case cases[] = {
      {"frame and its extra byte", "55 AA 01 01 01 03 00\r\n", 1, seven},
      {"frame without its extra byte", "55 AA 01 01 01 03\r\n", 0, {}},
      {"commas", "55,AA,01,01,01,03,00\r\n", 1, seven},
      {"0x prefixes, code 0x0F", "0x55 0xAA 0x0F 0x00 0x0F 0x00\r\n", 1, {0x55, 0xAA, 0x0F, 0x00, 0x0F, 0x00}},
      {"code 0x10", "0x55 0xAA 0x10 0x00 0x10 0x00\r\n", 0, {}},
      {"lone digit dropped", "55 AA 01 01 01 03 7 00\r\n", 1, seven},
      {"third digit dropped", "55 AA 01 01 01 03 007\r\n", 1, seven},
      {"letters in words make bytes", "add 55 AA 01 00 01 00\r\n", 0, {}},
      {"comment line", "; note\r\n55 AA 01 00 01 00\r\n", 1, minimal},
      {"a line feed ends a line", "; note\n55 AA 01 00 01 00\n", 1, minimal},
      {"a carriage return alone ends a line", "; note\r55 AA 01 00 01 00\r", 1, minimal},
      {"last line without a carriage return", "55 AA 01 00 01 00", 1, minimal},
      {"carriage return as the last byte", "55 AA 01 00 01 00\r", 1, minimal},
      {"one byte", "5", 0, {}},
      {"payload of 255 wraps the line buffer", CommandLine(255) + "\r\n", 0, {}},
      {"the 261st byte starts the line buffer afresh", Zeros(260) + "55 AA 01 00 01 00\r\n", 1, minimal},
      {"payload of 254 fits", CommandLine(254) + "\r\n", 1, Stored(Build(CommandLine(254)), 5, 260)},
  };
  // The last row takes its expected bytes from Build on the same line without a line end, so it
  // shows that the line fits and that the line end changes nothing in the image.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StaticProgram p = Build(c.text);
    EXPECT_EQ(p.status, StaticProgram::Status::Built);
    EXPECT_EQ(p.lineCount, c.count);
    EXPECT_EQ(p.image[4], c.count);
    EXPECT_EQ(Stored(p, 0, 4), (std::vector<uint8_t>{'C', 'F', 'G', ' '}));
    EXPECT_EQ(Stored(p, 5, static_cast<int>(c.first.size())), c.first);
    // Nothing else is stored.
    EXPECT_TRUE(std::all_of(p.image.begin() + 5 + c.first.size(), p.image.end(), [](uint8_t b) { return b == 0; }));
  }
}

TEST(StaticProgram, LineFeedsCarriageReturnsOrBothGiveTheSameProgram) {
  // 63 lines of 256 bytes end at 16133: a line of 247 bytes then ends
  // exactly at the bound, one of 248 beyond it.
  const std::vector<std::string> full(63, CommandLine(250));
  const auto with = [&full](const std::string& last) {
    std::vector<std::string> lines = full;
    lines.push_back(last);
    return lines;
  };
  // The first file mixes stored lines with a comment, an empty line and code 0x10, which is not
  // accepted. The other two sit on either side of the size limit, where a line end handled
  // differently would change the result.
  const std::vector<std::vector<std::string>> files = {
      {"; power-up", CommandLine(1), "", CommandLine(0, 0x0F), "55 AA 10 00 10 00", CommandLine(3)},
      with(CommandLine(241)),
      with(CommandLine(242)),
  };
  for (const auto& lines : files) {
    SCOPED_TRACE(lines.back());
    std::vector<StaticProgram> programs;
    // The first program, built with both characters, is the reference for the other two.
    for (const char* end : {"\r\n", "\n", "\r"}) {
      std::string text;
      for (const std::string& line : lines) text += line + end;
      programs.push_back(Build(text));
    }
    // Without this, three equally empty programs would pass the comparison.
    EXPECT_GT(programs[0].lineCount, 0);
    for (const StaticProgram& p : programs) {
      EXPECT_EQ(p.status, programs[0].status);
      EXPECT_EQ(p.lineCount, programs[0].lineCount);
      EXPECT_EQ(p.image, programs[0].image);
    }
  }
}

// A line takes N + 6 bytes. From offset 5 the first takes 7 and ends at 12, the second takes 6 and
// ends at 18, the third takes 9 and ends at 27. The comment line between them takes no space.
TEST(StaticProgram, StoresLinesBackToBack) {
  const StaticProgram p = Build(CommandLine(1) + "\r\n" + CommandLine(0, 0x0F) + "\r\n; x\r\n" + CommandLine(3));
  ASSERT_EQ(p.lineCount, 3);
  EXPECT_EQ(Stored(p, 5, 4), (std::vector<uint8_t>{0x55, 0xAA, 0x01, 0x01}));
  EXPECT_EQ(Stored(p, 12, 4), (std::vector<uint8_t>{0x55, 0xAA, 0x0F, 0x00}));
  EXPECT_EQ(Stored(p, 18, 4), (std::vector<uint8_t>{0x55, 0xAA, 0x01, 0x03}));
  EXPECT_EQ(p.image[27], 0);
}

// A line with its line end may finish at 16380 at most. Without one the limit is a byte lower:
// CommandLine(241) at the end of the text would finish at 16380, is left out, and the status is
// still Built with 63 lines. The count lives in one byte, so a 256th line makes the program too
// large.
TEST(StaticProgram, LinesEndAtOffset16380AndCountInOneByte) {
  // 63 lines of 256 bytes end at 16133; a line of 247 bytes then ends at 16380.
  const std::string full = Repeat(CommandLine(250), 63);
  struct Case {
    const char* name;
    std::string text;
    StaticProgram::Status status;
    int count;
  };
  const Case cases[] = {
      {"terminated, ending at 16380", full + CommandLine(241) + "\r\n", StaticProgram::Status::Built, 64},
      {"terminated, ending at 16381", full + CommandLine(242) + "\r\n", StaticProgram::Status::TooLarge, 63},
      {"unterminated, ending at 16379", full + CommandLine(240), StaticProgram::Status::Built, 64},
      {"unterminated, ending at 16380", full + CommandLine(241), StaticProgram::Status::Built, 63},
      {"255 lines", Repeat(CommandLine(0), 255), StaticProgram::Status::Built, 255},
      {"256 lines", Repeat(CommandLine(0), 256), StaticProgram::Status::TooLarge, 255},
      {"256th line unterminated", Repeat(CommandLine(0), 255) + CommandLine(0), StaticProgram::Status::TooLarge, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StaticProgram p = Build(c.text);
    EXPECT_EQ(p.status, c.status);
    // The count is compared only for a built program; the rows that are too large check the status
    // and the untouched tail.
    if (c.status == StaticProgram::Status::Built) {
      EXPECT_EQ(p.lineCount, c.count);
      EXPECT_EQ(p.image[4], c.count);
    }
    // The last four bytes of the image stay zero whatever the outcome.
    EXPECT_EQ(Stored(p, 16380, 4), std::vector<uint8_t>(4, 0));
  }
}

// The handler, from the dialog to the download.
struct StaticRun {
  // A folder of its own for the run, removed together with the run, so one case never sees the
  // User.cfg of another.
  QTemporaryDir appDir;
  ScriptedBench s;
  MemoryOutcome outcome;

  QString UserCfg() const { return QDir(appDir.path()).filePath("User.cfg"); }
  // Gives an empty array for a missing file as well as an empty one; where the difference matters,
  // the tests ask QFile::exists.
  QByteArray UserCfgBytes() const {
    QFile f(UserCfg());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The file is closed when f goes out of scope, so the text is on disk before the handler opens
  // the path.
  QString WriteCommands(const QByteArray& text) {
    const QString path = appDir.filePath("cmd.txt");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return path;
  }
  // An empty file name plays a cancelled dialog. The answer is for the question whether to
  // download now, and stays unused if the handler stops earlier.
  void Run(const QString& file, bool answer = true) {
    s.desktop.files.push_back(file);
    s.desktop.answers.push_back(answer);
    outcome = GenerateAndDownloadStaticProgram(s.bench, {appDir.path()});
  }
};

TEST(StaticProgramCommand, GeneratesSavesAndDownloads) {
  StaticRun r;
  AnswerFrames(r.s.link);
  r.Run(QStringLiteral(OSD_TEST_DATA "/memory/commands.txt"));

  EXPECT_EQ(r.s.desktop.dialogTitles, QStringList{"打开静态命令文件"});
  EXPECT_EQ(r.s.desktop.dialogKinds, QList<FileKind>{FileKind::Text});
  EXPECT_EQ(r.s.desktop.messages, QStringList{"已生成静态命令文件，是否立即下载？"});
  const QByteArray cfg = r.UserCfgBytes();
  ASSERT_EQ(cfg.size(), 16384);
  // Five header bytes and lines of 7, 6 and 8 bytes make 26; the rest of the file must be zero.
  EXPECT_EQ(cfg.left(26), QByteArray::fromHex("43464720" "03" "55AA0101010300" "55AA0F000F00" "55AA0B02AABB7000"));
  EXPECT_EQ(cfg.mid(26), QByteArray(16384 - 26, '\0'));

  EXPECT_EQ(r.s.sinks.lines, (QStringList{"生成静态命令成功", "", "【下载静态命令】", "正在擦除存储器...", "擦除存储器成功",
                                           "正在写入存储器...", "下载静态命令成功", ""}));
  EXPECT_TRUE(r.s.sinks.statuses.isEmpty());
  EXPECT_EQ(EraseAddressesSent(r.s.link), std::vector<uint32_t>{0});
  EXPECT_EQ(Writes(r.s.link).size(), 69u);
  EXPECT_EQ(Writes(r.s.link).front().selector, 0x20);
  // The bytes sent are exactly the saved file, padding included, which is why a three-line program
  // still takes 69 writes.
  EXPECT_EQ(WrittenData(r.s.link), cfg);
  // The handler closes the port itself, unlike MemoryDownload, which leaves it open.
  EXPECT_FALSE(r.s.link.IsOpen());
  EXPECT_TRUE(r.outcome.bringToFront);
  EXPECT_FALSE(r.s.desktop.busy);
  // Locked while it downloads, with Cancel offered.
  EXPECT_EQ(r.s.desktop.enabledChanges, (QList<bool>{false, true}));
  EXPECT_EQ(r.s.desktop.cancelOffers, (QList<bool>{true, false}));
}

// The old file may be replaced only after the command file has been read and built. A refusal
// shows up in the status line alone, with no log lines and no question about downloading.
TEST(StaticProgramCommand, RefusalsLeaveTheOldUserCfgWhole) {
  struct Case {
    const char* name;
    QByteArray text;  // empty: the file is missing
    QString status;
  };
  const Case cases[] = {
      {"missing file", {}, "生成静态命令失败：打开命令文件失败"},
      {"empty file", QByteArray(""), "生成静态命令失败：无效的命令文件"},
      {"more than 255 lines", QByteArray::fromStdString(Repeat(CommandLine(0), 256)), "生成静态命令失败：命令文件太大"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StaticRun r;
    {
      // The inner block closes the file, so its content is written out before the handler runs.
      QFile old(r.UserCfg());
      old.open(QIODevice::WriteOnly);
      old.write("old program");
    }
    // A default QByteArray is null while QByteArray("") is merely empty, which keeps the missing
    // file and the empty file apart.
    const QString path = c.text.isNull() ? r.appDir.filePath("none.txt") : r.WriteCommands(c.text);
    r.Run(path);
    EXPECT_EQ(r.s.sinks.statuses, QStringList{c.status});
    EXPECT_EQ(r.UserCfgBytes(), "old program");
    EXPECT_TRUE(r.s.sinks.lines.isEmpty());
    EXPECT_TRUE(r.s.desktop.messages.isEmpty());
  }
}

TEST(StaticProgramCommand, StopsAtEachLaterStep) {
  const QByteArray text = "55 AA 01 00 01 00\r\n";
  {
    // Cancelling is no failure, so nothing is reported and no file is written.
    SCOPED_TRACE("dialog cancelled");
    StaticRun r;
    r.Run(QString());
    EXPECT_TRUE(r.s.sinks.statuses.isEmpty());
    EXPECT_FALSE(QFile::exists(r.UserCfg()));
  }
  {
    SCOPED_TRACE("User.cfg cannot be created");
    StaticRun r;
    const QString commands = r.WriteCommands(text);
    r.s.desktop.files.push_back(commands);
    // Called directly because Run would pass the existing folder; here the target folder does not
    // exist.
    GenerateAndDownloadStaticProgram(r.s.bench, {r.appDir.filePath("missing/folder")});
    EXPECT_EQ(r.s.sinks.statuses, QStringList{"生成静态命令失败：生成静态命令文件失败"});
    EXPECT_TRUE(r.s.sinks.lines.isEmpty());
  }
  {
    SCOPED_TRACE("download declined");
    StaticRun r;
    r.Run(r.WriteCommands(text), false);
    // Generating and downloading are separate steps: the saved program stays when the download is
    // declined, and also when the port cannot be opened.
    EXPECT_EQ(r.UserCfgBytes().size(), 16384);
    EXPECT_EQ(r.s.sinks.lines, (QStringList{"生成静态命令成功", ""}));
    EXPECT_TRUE(r.s.link.opened.isEmpty());
    EXPECT_FALSE(r.outcome.bringToFront);
  }
  {
    SCOPED_TRACE("port cannot be opened");
    StaticRun r;
    r.s.link.refuseOpen = true;
    r.Run(r.WriteCommands(text));
    EXPECT_EQ(r.s.sinks.statuses, QStringList{"通信失败：请检查串口是否存在或被其他程序占用"});
    EXPECT_EQ(r.UserCfgBytes().size(), 16384);
  }
  {
    SCOPED_TRACE("a block refused");
    StaticRun r;
    // Frame 0 is the erase, so this refuses the third block.
    AnswerFrames(r.s.link, 3, Refusal::PayloadZero);
    r.Run(r.WriteCommands(text));
    EXPECT_EQ(r.s.sinks.lines.last(2), (QStringList{"写入存储器失败", ""}));
    EXPECT_FALSE(r.s.sinks.lines.contains("下载静态命令成功"));
    EXPECT_TRUE(r.s.sinks.statuses.isEmpty());
    EXPECT_FALSE(r.s.link.IsOpen());
  }
}

}  // namespace
