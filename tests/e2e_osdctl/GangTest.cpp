// osdctl on several boards at once, each a simulator behind its own
// pseudo-terminal reached as COM1, COM2, ...: a job runs on every board, each
// board keeps its own record, one board failing leaves the others alone, and
// nothing is sent anywhere when an input is refused.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "BitmapFiles.h"
#include "FontLibrary.h"
#include "Osdctl.h"
#include "PseudoTerminal.h"
#include "WaitFor.h"
#include "sim/SimulatorHost.h"

using namespace osd::sim;

namespace {

// The library written by the fixture and the length that Library reads back from a chip, so both
// sides of a comparison have the same size. It is also the floor for a report's bytesSent, which
// counts more than the library's own bytes.
constexpr int kLibraryBytes = 20000;
const QString kJob = "# the line's job\nfont external lib.font\nstring \"板 OK\" --color 3  # a check mark\n";

// Simulators answering at rate, linked as COM1..COMn in one folder, with a
// font library and a job beside them.
struct Gang {
  // Declared before chips, so it is destroyed after them: the simulators end while the folder that
  // holds their links still exists.
  QTemporaryDir folder;
  // Index 0 is COM1, index 1 is COM2 and so on; the tests index the JSON reports the same way.
  std::vector<std::unique_ptr<SimulatorHost>> chips;

  // Boards count from 1 here, to match the port names, and faultsOfSecond reaches COM2 alone, so
  // its neighbours stay healthy for comparison. Capacity code 3 is the chip whose reports are
  // expected to give 1 MB, well above the library's 20000 bytes. lineTiming slows the line down
  // for a test that must act in the middle of a download.
  explicit Gang(int boards, int rate = 115200, const Faults& faultsOfSecond = {}, bool lineTiming = false) {
    for (int i = 1; i <= boards; ++i) {
      SimulatorOptions options;
      options.chip.probeRate = rate;
      options.chip.capacityCode = 3;
      options.lineTiming = lineTiming;
      if (i == 2) options.faults = faultsOfSecond;
      options.linkName = QStringLiteral("COM%1").arg(i);
      options.linkFolder = folder.path();
      chips.push_back(std::make_unique<SimulatorHost>(options));
      // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
      // used in a constructor. A simulator that failed to start is reported here, but the test
      // goes on.
      EXPECT_TRUE(chips.back()->ok()) << chips.back()->error().toStdString();
    }
    Write("lib.font", FontLibrary(kLibraryBytes));
    Write("line.job", kJob.toUtf8());
  }
  // Writing an existing name replaces that file, which is how the tests swap the library or the
  // job between two runs of the same gang.
  void Write(const QString& name, const QByteArray& bytes) const {
    EXPECT_TRUE(WriteFileBytes(folder.filePath(name), bytes));
  }
  // For three boards this gives "COM1,COM2,COM3", the form that --ports takes.
  QString Ports() const {
    QStringList ports;
    for (size_t i = 1; i <= chips.size(); ++i) ports << QStringLiteral("COM%1").arg(i);
    return ports.join(',');
  }
  // The ports and the rate go first, so arguments may hold further options before the command.
  // File names in them are relative to the gang's folder, where the COM links are too. The rate is
  // fixed at 115200: a gang built with another rate has to call Osdctl or Start itself.
  Ran Run(const QStringList& arguments) const {
    return Osdctl(QStringList{"--ports", Ports(), "--baud", "115200"} + arguments, folder.path());
  }
  // Summed over the boards, so one comparison shows whether any of them heard something. The count
  // goes on from run to run: a test that has already sent something must compare with an earlier
  // value, not with 0.
  int64_t BytesTaken() const {
    int64_t bytes = 0;
    for (const auto& chip : chips) bytes += chip->BytesTaken();
    return bytes;
  }
  // Copies the start of the external memory while Inspect gives access to the chip, so the
  // returned bytes do not depend on the simulator's state afterwards. The board counts from 0.
  QByteArray Library(int board) const {
    return chips[board]->Inspect([](const ChipSimulator& s) {
      const auto bytes = s.state().externalMemory.bytes();
      return QByteArray(reinterpret_cast<const char*>(bytes.data()), kLibraryBytes);
    });
  }
};

// One object for each line that is not empty. A line that is no JSON object becomes an empty
// object instead of being dropped, so it still counts in the size and then fails the checks of its
// fields.
std::vector<QJsonObject> JsonLines(const QString& out) {
  std::vector<QJsonObject> objects;
  for (const QString& line : out.split('\n', Qt::SkipEmptyParts))
    objects.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
  return objects;
}

// Takes the 64 lower-case hex digits after the label, or returns an empty string when there is no
// match. Callers check for an empty result or a successful run, as two missing fingerprints would
// compare equal.
QString Fingerprint(const QString& printed) {
  const QRegularExpressionMatch match = QRegularExpression("作业指纹：([0-9a-f]{64})").match(printed);
  return match.captured(1);
}

// A file that cannot be opened reads as empty text, so a check for expected content fails instead
// of the test stopping here.
QString ReadText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(OsdctlGang, AJobRunsOnEveryBoardAndEachLogHoldsItsOwnFramesOnly) {
  Gang gang(3);
  const Ran ran = gang.Run({"--log-dir", "logs", "--json", "job", "line.job"});

  EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
  // With --json, standard output holds nothing but the reports; the fingerprint and the summary go
  // to standard error.
  const QString fingerprint = Fingerprint(ran.err);
  ASSERT_FALSE(fingerprint.isEmpty()) << ran.err.toStdString();
  EXPECT_TRUE(ran.err.startsWith("作业指纹：")) << "the fingerprint comes first";
  EXPECT_TRUE(ran.err.endsWith("3 块板：3 成功，0 失败\n")) << ran.err.toStdString();
  const std::vector<QJsonObject> reports = JsonLines(ran.out);
  ASSERT_EQ(reports.size(), 3u) << ran.out.toStdString();

  // The names start with the same run start, so sorting by name puts the logs in port order and
  // logs[board] belongs to reports[board].
  const QStringList logs = QDir(gang.folder.filePath("logs")).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(logs.size(), 3);
  for (int board = 0; board < 3; ++board) {
    SCOPED_TRACE(board + 1);
    const QJsonObject& report = reports[board];
    EXPECT_EQ(report["port"].toString(), QStringLiteral("COM%1").arg(board + 1));
    EXPECT_EQ(report["outcome"].toString(), "succeeded");
    EXPECT_EQ(report["fingerprint"].toString(), fingerprint);
    EXPECT_EQ(report["memorySize"].toInteger(), 1024 * 1024);
    // More than the library itself, since the frames around its blocks and the string command are
    // sent as well.
    EXPECT_GT(report["bytesSent"].toInteger(), kLibraryBytes);
    EXPECT_EQ(report["commands"].toArray().size(), 2);
    EXPECT_EQ(gang.Library(board), FontLibrary(kLibraryBytes));

    // 20261215-101500_COM2_pts-7.log: the run's start, the port, the device.
    const QString& name = logs[board];
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{8}-\\d{6}_COM%1_pts-\\d+\\.log$").arg(board + 1))
                    .match(name)
                    .hasMatch())
        << name.toStdString();
    EXPECT_EQ(report["log"].toString(), gang.folder.filePath("logs/" + name));
    const QString log = ReadText(gang.folder.filePath("logs/" + name));
    EXPECT_TRUE(log.contains(fingerprint));
    EXPECT_EQ(log.count("发送：55 AA 08 "), 1) << "its own string frame, no other board's";
    EXPECT_TRUE(log.contains("第 3 行 string \"板 OK\" --color 3：成功")) << log.toStdString();
  }
}

// The fault sits on COM2, between two healthy boards, so both an earlier and a later port must be
// seen to finish. The reason for the failure has to agree in three places: the JSON report, the
// summary line and the board's own log.
TEST(OsdctlGang, ABoardThatStopsAnsweringFailsAloneAndSaysWhy) {
  Faults silent;
  silent.silentAt = 3;  // a block of the library: the line goes quiet mid-download
  Gang gang(3, 115200, silent);
  const Ran ran = gang.Run({"--log-dir", "logs", "--json", "job", "line.job"});

  EXPECT_EQ(ran.status, 1);
  EXPECT_TRUE(ran.err.endsWith("3 块板：2 成功，1 失败\n")) << ran.err.toStdString();
  const std::vector<QJsonObject> reports = JsonLines(ran.out);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0]["outcome"].toString(), "succeeded");
  EXPECT_EQ(reports[2]["outcome"].toString(), "succeeded");
  EXPECT_EQ(gang.Library(2), FontLibrary(kLibraryBytes));
  const QJsonObject& failed = reports[1];
  EXPECT_EQ(failed["outcome"].toString(), "failed");
  EXPECT_FALSE(failed["message"].toString().isEmpty());
  EXPECT_TRUE(ran.err.contains(QRegularExpression("\nCOM2 .* 失败 .*" + failed["message"].toString())))
      << ran.err.toStdString();
  const QString log = ReadText(failed["log"].toString());
  EXPECT_TRUE(log.contains("结果：失败")) << log.toStdString();
  // Compares just the part after the last full-width colon, the reason itself: of "a：b" the log
  // must contain "b", whatever text stands before it there.
  EXPECT_TRUE(log.contains(failed["message"].toString().section("：", -1))) << log.toStdString();
}

TEST(OsdctlGang, AllPortsTakesEveryComPortWhereAChipAnswers) {
  Gang gang(2);
  PseudoTerminal silent;  // a port where nothing answers
  ASSERT_TRUE(silent.ok());
  // Linked as COM3 so that the scan of the folder finds it like the two real boards. It must be
  // left out of the run, not counted as a failed board: the summary still speaks of 2 boards and
  // the status is 0.
  ASSERT_TRUE(QFile::link(silent.slavePath(), gang.folder.filePath("COM3")));
  const Ran ran = Osdctl({"--all-ports", "--baud", "115200", "--log-dir", "logs", "version"}, gang.folder.path());

  EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
  EXPECT_TRUE(ran.out.startsWith("COM1 ")) << ran.out.toStdString();
  EXPECT_TRUE(ran.out.endsWith("2 块板：2 成功，0 失败\n")) << ran.out.toStdString();
  EXPECT_EQ(QDir(gang.folder.filePath("logs")).entryList(QDir::Files).size(), 2) << "no record of a port without a chip";
}

// Every check runs before the first port is opened: no chip hears a byte.
TEST(OsdctlGang, AnInputRefusedOnAnyLineSendsNothingAnywhere) {
  struct Case {
    const char* what;
    QString job;
  };
  // Where a case has a bad second line, its first line is valid and would download a library. A
  // run that checked line by line while sending would therefore already have sent bytes before it
  // met the error.
  const Case cases[] = {
      {"a missing file", "font external lib.font\nprogram missing.txt\n"},
      {"a value out of range", "font external lib.font\nstring x --color 99\n"},
      {"an unknown command", "font external lib.font\nflash lib.font\n"},
      {"an option of the whole run", "font external lib.font\nversion --baud 9600\n"},
      {"an open quote", "string \"x\n"},
      {"no command", "# nothing\n\n"},
  };
  Gang gang(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gang.Write("bad.job", c.job.toUtf8());
    const Ran ran = gang.Run({"--log-dir", "logs", "job", "bad.job"});
    EXPECT_EQ(ran.status, 2) << ran.err.toStdString();
    EXPECT_TRUE(ran.err.contains("bad.job") || ran.err.contains("第 2 行")) << ran.err.toStdString();
  }
  // Run has already put its own --ports in front, so this command line has the option twice, and
  // the later one names COM1 twice.
  const Ran twice = gang.Run({"--ports", "COM1,COM1", "version"});
  EXPECT_EQ(twice.status, 2);
  EXPECT_EQ(gang.BytesTaken(), 0);
  // The log folder may be absent or empty; a file in it would be the record of a run that never
  // began.
  EXPECT_FALSE(QDir(gang.folder.filePath("logs")).exists() &&
               !QDir(gang.folder.filePath("logs")).entryList(QDir::Files).isEmpty());
}

// Three runs: one to obtain the fingerprint, one with a changed library that must be refused, and
// one with the old bytes back that must pass. Rewriting the file with equal content restores the
// fingerprint, so it depends on the bytes and not on when the file was written.
TEST(OsdctlGang, TheFingerprintCoversEveryByteOfTheFilesAndLocksTheJob) {
  Gang gang(2);
  const Ran first = gang.Run({"--json", "job", "line.job"});
  ASSERT_EQ(first.status, 0) << first.err.toStdString();
  const QString approved = Fingerprint(first.err);

  QByteArray library = FontLibrary(kLibraryBytes);
  // Flips the lowest bit of the last byte. The size stays the same, so neither a check of the
  // length nor one of the file's beginning would notice the change.
  library[kLibraryBytes - 1] = static_cast<char>(library[kLibraryBytes - 1] ^ 1);
  gang.Write("lib.font", library);
  // Taken after the approved run, which has already sent the whole library; the refused run must
  // add nothing to it.
  const int64_t before = gang.BytesTaken();
  const Ran changed = gang.Run({"--expect-fingerprint", approved, "job", "line.job"});
  EXPECT_EQ(changed.status, 2);
  // Without --json the fingerprint is on standard output, unlike in the first run.
  const QString other = Fingerprint(changed.out);
  EXPECT_FALSE(other.isEmpty());
  EXPECT_NE(other, approved);
  EXPECT_TRUE(changed.err.contains(approved)) << changed.err.toStdString();
  EXPECT_EQ(gang.BytesTaken(), before) << "nothing sent to any board";

  gang.Write("lib.font", FontLibrary(kLibraryBytes));
  // The fingerprint is printed in lower case but accepted in upper case too.
  const Ran again = gang.Run({"--expect-fingerprint", approved.toUpper(), "job", "line.job"});
  EXPECT_EQ(again.status, 0) << again.err.toStdString();
  EXPECT_TRUE(again.out.startsWith("作业指纹：" + approved + "\n")) << again.out.toStdString();
  EXPECT_TRUE(again.out.endsWith("2 块板：2 成功，0 失败\n")) << again.out.toStdString();
}

TEST(OsdctlGang, CtrlCStopsEveryBoardAfterItsBlockInFlightAndLeavesEveryPortUsable) {
  Gang gang(3, 57600, {}, true);  // about 25 ms a block
  gang.Write("lib.font", FontLibrary(64 * 1024));
  std::vector<std::vector<uint8_t>> settings;
  // Read before osdctl opens the ports, as these are the settings it must put back.
  for (const auto& chip : gang.chips) settings.push_back(LineSettings(chip->devicePath()));

  QProcess process;
  Start(process, {"--ports", gang.Ports(), "--baud", "57600", "font", "external", "lib.font"}, gang.folder.path());
  // Waits until the slowest board has taken 10 commands, so that the signal finds all of them in
  // the middle of the download and not still at its start.
  ASSERT_TRUE(WaitFor(
      [&] {
        return std::all_of(gang.chips.begin(), gang.chips.end(), [](const auto& c) { return c->CommandCount() >= 10; });
      },
      20000));
  ASSERT_EQ(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
  const Ran ran = Finished(process);

  // 128 + 2, the number of SIGINT. The boards count as stopped, not as failed.
  EXPECT_EQ(ran.status, 130);
  EXPECT_TRUE(ran.out.endsWith("3 块板：0 成功，0 失败，3 已停止\n")) << ran.out.toStdString();
  for (size_t i = 0; i < gang.chips.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // At most 128 commands: well above the 10 awaited before the signal, to leave room for boards
    // that ran ahead, and far below a whole download.
    EXPECT_LT(gang.chips[i]->CommandCount(), 1 + 256 / 2) << "the download did not run to its end";
    EXPECT_EQ(LineSettings(gang.chips[i]->devicePath()), settings[i]);
  }
  // A new run on the same ports shows that they can be opened again and that the chips still
  // understand a command after the broken-off download.
  const Ran next = Osdctl({"--ports", gang.Ports(), "--baud", "57600", "version"}, gang.folder.path());
  EXPECT_EQ(next.status, 0) << next.err.toStdString();
}

}  // namespace
