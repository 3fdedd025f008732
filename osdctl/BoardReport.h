#pragma once
#include <QJsonObject>
#include <QString>
#include <optional>
#include <vector>

#include "link/PortIdentity.h"
#include "osdctl/CommandTable.h"

namespace osd::osdctl {

// How a board, or one command on it, came out. Skipped: not run, since an
// earlier command failed or the run was stopped.
enum class Outcome { Succeeded, Failed, Stopped, Skipped };

struct StepReport {
  int line = 0;  // in the job; 0: the command line's command
  QString text;
  Outcome outcome = Outcome::Skipped;
  QString message;      // the status the window would show, or the answer
  QString explanation;  // why, in more words (a busy port: who holds it)
};

// Everything a run learnt about one board.
struct BoardReport {
  QString port;    // as given
  QString device;  // what it led to; empty: nothing
  link::PortIdentity identity;
  std::optional<Connection> connection;  // where and how the chip answered
  bool memoryProbed = false;             // the connection's memory size was read from the chip
  QString fingerprint;                   // the job's; empty for a single command
  Outcome outcome = Outcome::Skipped;
  QString message;  // why it did not succeed
  QString explanation;
  std::vector<StepReport> steps;
  int64_t bytesSent = 0;
  double seconds = 0;
  QString logPath;
};

// "成功", "失败", "已停止", "未运行".
QString OutcomeText(Outcome outcome);

// A line for each board, in columns: port, adapter (else device), outcome,
// seconds, and why it did not succeed (with the job's line), then a line for
// each explanation:
//   COM3  1a86-7523-A5XK3RJH  成功  12.3 s
//   COM4  1a86-7523-A5XK3RJJ  失败   3.0 s  第 2 行：字库下载命令失败：写入存储器失败
QStringList ResultLines(const std::vector<BoardReport>& reports);
// "8 块板：7 成功，1 失败" (and how many were stopped, when any were).
QString SummaryLine(const std::vector<BoardReport>& reports);

// The report as one JSON object: port, device, identity, rate, memory size,
// fingerprint, outcome, each command with its outcome and message, bytes
// sent, seconds, the log file.
QJsonObject ReportJson(const BoardReport& report);

}  // namespace osd::osdctl
