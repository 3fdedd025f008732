// A job file read as osdctl's command line reads a command, line by line;
// its fingerprint; the name of a board's record file.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

#include "BitmapFiles.h"
#include "osdctl/BoardLog.h"
#include "osdctl/Job.h"
#include "osdctl/JobFiles.h"

using namespace osd::osdctl;

namespace {

// A # starts a comment only at the beginning of a word, so a#b stays whole. In double quotes a
// backslash escapes a quote or another backslash, and \n remains two characters. Outside quotes it
// is an ordinary character, which keeps Windows paths intact. A pair of quotes with nothing inside
// still makes an empty word.
TEST(OsdctlJob, SplitsWordsAtBlanksWithQuotesAndComments) {
  struct Case {
    QString line;
    QStringList words;
  };
  const Case cases[] = {
      {"string  abc\t--color 3", {"string", "abc", "--color", "3"}},
      {"string \"a b\" 'c \"d\"'", {"string", "a b", "c \"d\""}},
      {R"(string "say \"hi\" \\ \n")", {"string", R"(say "hi" \ \n)"}},
      {"string a#b # the rest", {"string", "a#b"}},
      {"string \"#\" #", {"string", "#"}},
      {"string ''", {"string", ""}},
      {R"(program C:\jobs\cmd.txt)", {"program", R"(C:\jobs\cmd.txt)"}},
      {"   # only a comment", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    const auto split = SplitJobLine(c.line);
    ASSERT_TRUE(split.has_value());
    EXPECT_EQ(split->words, c.words);
  }
  // An unclosed quote gives no result at all, which differs from the empty word list of a comment
  // line.
  EXPECT_FALSE(SplitJobLine("string \"open").has_value());
  EXPECT_FALSE(SplitJobLine("string 'open").has_value());
}

TEST(OsdctlJob, ReadsEachLineAsACommandWithFilesFromTheJobsFolder) {
  const ParsedJob job = ParseJob("# batch 7\r\n\r\nfont internal fonts/a.font\r\nprogram /abs/cmd.txt\r\n"
                                 "string OK --color 3 # green\r\nversion\r\npicture :/data/logo.bmp\r\n",
                                 "/jobs");
  ASSERT_TRUE(job.error.isEmpty()) << job.error.toStdString();
  ASSERT_EQ(job.steps.size(), 5u);
  EXPECT_EQ(job.steps[4].invocation.file, "/jobs/:/data/logo.bmp") << "a file, not one of osdctl's resources";
  EXPECT_EQ(job.steps[0].line, 3);
  EXPECT_EQ(job.steps[0].invocation.command, CommandKind::InternalFont);
  EXPECT_EQ(job.steps[0].invocation.file, "/jobs/fonts/a.font");
  EXPECT_EQ(job.steps[1].invocation.file, "/abs/cmd.txt");
  EXPECT_EQ(job.steps[2].text, "string OK --color 3");
  EXPECT_EQ(job.steps[2].invocation.string.text, "OK");
  EXPECT_EQ(job.steps[3].invocation.command, CommandKind::Version);
}

// Where a good line comes first, the number must be that of the bad line. A job cannot start
// another job or choose its own port, and text without a single command is an error too.
TEST(OsdctlJob, RefusesALineItCannotRunNamingTheLine) {
  struct Case {
    QByteArray text;
    QString saying;
  };
  const Case cases[] = {
      {"version\nstring x --colour 3\n", "第 2 行"},
      {"version\nsearch\n", "第 2 行"},
      {"job other.job\n", "第 1 行"},
      {"version --port COM2\n", "第 1 行"},
      {"string \"x\n", "引号"},
      {"\n# nothing\n", "没有命令"},
      {"string \xff\xfe\n", "UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    const ParsedJob job = ParseJob(c.text, "/jobs");
    EXPECT_TRUE(job.error.contains(c.saying)) << job.error.toStdString();
  }
}

TEST(OsdctlJob, TheFingerprintCoversTheTextAndEveryFileWithTheirBounds) {
  QTemporaryDir folder;
  const auto fingerprint = [&folder](const QByteArray& jobText, const QByteArray& file) {
    EXPECT_TRUE(WriteFileBytes(folder.filePath("a.font"), file));
    ParsedJob job = ParseJob(jobText, folder.path());
    // JobFiles redirects the steps to its kept copies, which is why the job is not const here.
    JobFiles files(job.steps, jobText);
    EXPECT_TRUE(files.Error().isEmpty()) << files.Error().toStdString();
    EXPECT_TRUE(job.steps[0].invocation.file != folder.filePath("a.font")) << "the steps send a kept copy";
    return files.Fingerprint();
  };
  const QString base = fingerprint("font internal a.font\n", "\x18OSD-bytes");
  EXPECT_EQ(base.size(), 64);
  EXPECT_EQ(fingerprint("font internal a.font\n", "\x18OSD-bytes"), base);
  EXPECT_NE(fingerprint("font internal a.font\n", "\x18OSD-bytez"), base);
  // One added blank changes the fingerprint although the command reads the same, so it covers the
  // raw text and not the parsed words.
  EXPECT_NE(fingerprint("font internal a.font \n", "\x18OSD-bytes"), base);
  // A byte moved from the end of the text to the start of the file.
  EXPECT_NE(fingerprint("font internal a.font\n#", "#\x18OSD-bytes"), fingerprint("font internal a.font\n", "#\x18OSD-bytes"));

  ParsedJob missing = ParseJob("version\nfont internal gone.font\n", folder.path());
  // The text passed here need not match the job: the line number in the error comes from the
  // steps. With a file missing there is no fingerprint.
  JobFiles files(missing.steps, "x");
  EXPECT_TRUE(files.Error().startsWith("第 2 行")) << files.Error().toStdString();
  EXPECT_TRUE(files.Fingerprint().isEmpty());
}

// Start, port and device are joined by underscores, so an underscore inside the port name becomes
// a hyphen. Only the last part of a port path is used, and an empty device is left out. Slashes
// never reach the name: "../../etc" ends up as "-..-etc", and a port of ".." becomes "port".
TEST(OsdctlJob, ALogIsNamedByStartPortAndDeviceAndStaysInItsFolder) {
  const QDateTime start(QDate(2026, 12, 15), QTime(10, 15, 0));
  EXPECT_EQ(BoardLogName(start, "COM3", "1a86-7523-A5XK3RJH"), "20261215-101500_COM3_1a86-7523-A5XK3RJH.log");
  EXPECT_EQ(BoardLogName(start, "/dev/serial/by-id/usb-FTDI_x-if00", "", 2), "20261215-101500_usb-FTDI-x-if00-2.log");
  EXPECT_EQ(BoardLogName(start, "/dev/..", "../../etc"), "20261215-101500_port_-..-etc.log");

  QTemporaryDir folder;
  QString error;
  const auto first = BoardLog::Open(folder.path(), start, "COM1", "pts-1", error);
  // Same start, port and device as the first log, so both ask for the same name and the second has
  // to get another.
  const auto second = BoardLog::Open(folder.path(), start, "COM1", "pts-1", error);
  ASSERT_TRUE(first && second) << error.toStdString();
  EXPECT_NE(first->Path(), second->Path()) << "a name taken is never opened again";
}

}  // namespace
