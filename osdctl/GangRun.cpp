/*
 * Runs a command or job on several boards at once, in a fixed order: plan, choose ports, open
 * logs, run, report. The plan, the ports and the log files are settled before a board thread
 * starts, so a refusal there ends the run with no board started. Each board then works on its own
 * thread while the calling thread redraws progress, and the reports are gathered after all threads
 * are joined. Ports come from the given names, from every COM name that leads to a device, or from
 * a search for one chip.
 */
#include "osdctl/GangRun.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <chrono>
#include <cstdio>
#include <thread>

#include "chip/DeviceSearch.h"
#include "link/PortIdentity.h"
#include "link/PortMap.h"
#include "osdctl/Board.h"
#include "osdctl/ConsoleBench.h"
#include "osdctl/GangPlan.h"
#include "osdctl/GangProgress.h"
#include "osdctl/Interrupt.h"
#include "osdctl/Osdctl.h"
#include "osdctl/StandardStreams.h"

namespace osd::osdctl {

namespace {

constexpr auto kRedrawEvery = std::chrono::milliseconds(200);

// Follows symbolic links, so two names of one device compare equal. The canonical path is empty
// when nothing exists at the name, and then the name itself is compared.
QString SameDevice(const QString& device) {
  const QString canonical = QFileInfo(device).canonicalFilePath();
  return canonical.isEmpty() ? device : canonical;
}

// Each port of --ports, refusing one named twice (the second would find
// the first holding it).
std::optional<std::vector<BoardPort>> GivenPorts(const QStringList& ports, link::PortMap& map, QString& refusal) {
  std::vector<BoardPort> targets;
  QHash<QString, QString> portOf;  // device -> port
  for (const QString& port : ports) {
    const QString device = port.startsWith(QLatin1Char('/')) ? port : map.Resolve(port);
    const QString same = SameDevice(device);
    // Names that resolve to nothing all share the empty key, so they are left out of the test: two
    // unknown ports are not duplicates of each other. They stay in the list with an empty device.
    if (!device.isEmpty() && portOf.contains(same)) {
      refusal = QCoreApplication::translate("osdctl", "%1 和 %2 是同一个端口").arg(portOf.value(same), port);
      return std::nullopt;
    }
    portOf.insert(same, port);
    targets.push_back({port, device, {}, std::nullopt});
  }
  return targets;
}

// Every COMn that leads to a device, each device once.
std::vector<BoardPort> EveryComPort(link::PortMap& map) {
  std::vector<BoardPort> targets;
  QStringList seen;
  for (const QString& port : chip::search::PortNames()) {
    const QString device = map.Resolve(port);
    // When two COM names lead to one device, the first in search order is kept.
    if (device.isEmpty() || !QFileInfo::exists(device) || seen.contains(SameDevice(device))) continue;
    seen << SameDevice(device);
    targets.push_back({port, device, {}, std::nullopt, true});
  }
  return targets;
}

// The one board the search finds on COM1..COM16, as a single command finds
// it; its failure is printed.
std::optional<BoardPort> SearchedBoard(const GangPlan& plan, link::PortMap& map) {
  ConsoleBench console(map.Resolver(), nullptr, nullptr);
  const ConsoleSinks& sinks = console.Sinks();
  command::Bench bench = console.Make();
  const QStringList ports = chip::search::PortNames();
  // The search answers with indexes into these two lists, so the same lists must be used to read
  // its result. With a given rate of 9600 the list holds one entry and rate index 0 leads back to
  // 9600.
  const QStringList rates = plan.rate ? QStringList{QString::number(plan.rate)} : chip::search::Rates();
  const auto found = chip::SearchDevice(bench, ports, rates);
  if (!found) {
    PrintLine(stderr, sinks.Outcome());
    if (!sinks.Explanation().isEmpty()) PrintLine(stderr, sinks.Explanation());
    return std::nullopt;
  }
  const QString name = ports[found->portIndex];
  // The connection is filled in here because the search has already learned the port, the rate and
  // the memory code; ports chosen in other ways start without one.
  return BoardPort{name, map.Resolve(name), {}, Connection{name, rates[found->rateIndex].toInt(), found->capacityCode}};
}

// A record file for each target, or nothing with refusal saying why.
std::optional<std::vector<std::unique_ptr<BoardLog>>> OpenLogs(const QString& folder,
                                                               const std::vector<BoardPort>& targets, QString& refusal) {
  // One entry per target from the start, so the caller can index both lists alike. Without a
  // folder every entry stays null, which means no log for that board.
  std::vector<std::unique_ptr<BoardLog>> logs(targets.size());
  if (folder.isEmpty()) return logs;
  if (!QDir().mkpath(folder)) {
    refusal = QCoreApplication::translate("osdctl", "无法建立记录文件夹 %1").arg(folder);
    return std::nullopt;
  }
  // Taken once, so all logs of a run carry the same start time.
  const QDateTime start = QDateTime::currentDateTime();
  for (size_t i = 0; i < targets.size(); ++i) {
    logs[i] = BoardLog::Open(QDir(folder).absolutePath(), start, targets[i].port, targets[i].identity.ShortName(), refusal);
    if (!logs[i]) return std::nullopt;
  }
  return logs;
}

// Runs every board on a thread of its own, redrawing the progress lines
// until the last has ended.
void RunBoards(const std::vector<std::unique_ptr<Board>>& boards, std::FILE* progressTo) {
  std::vector<std::thread> threads;
  // The lambda refers to the element inside the vector, not to a copy, so the vector must not
  // change until the threads are joined.
  for (const auto& board : boards) threads.emplace_back([&board] { board->Run(); });
  GangProgress progress(progressTo, boards);
  const auto allDone = [&boards] {
    return std::all_of(boards.begin(), boards.end(), [](const auto& board) { return board->Done(); });
  };
  // With no boards this is false at once, so nothing is drawn.
  while (!allDone()) {
    progress.Update();
    std::this_thread::sleep_for(kRedrawEvery);
  }
  // Destroying a thread that was not joined would terminate the program, so each is joined even
  // though its board is already done.
  for (std::thread& thread : threads) thread.join();
  progress.Clear();
}

// Every board at --all-ports where no chip answered is no board of the run.
std::vector<BoardReport> ReportsOf(const std::vector<std::unique_ptr<Board>>& boards, bool onlyChips) {
  std::vector<BoardReport> reports;
  for (const auto& board : boards) {
    const BoardReport& report = board->Report();
    // Only a failure without a connection is dropped. A board that connected and then failed stays
    // in the reports and counts against the exit status.
    if (onlyChips && !report.connection && report.outcome == Outcome::Failed) {
      // The log was opened before it was known whether a chip would answer, so it is removed along
      // with the report.
      if (!report.logPath.isEmpty()) QFile::remove(report.logPath);
      continue;
    }
    reports.push_back(report);
  }
  return reports;
}

int StatusOf(const std::vector<BoardReport>& reports) {
  // Tested first: after Ctrl-C the status is 130 even if every board had succeeded.
  if (Interrupted()) return StoppedStatus();
  const bool allSucceeded = std::all_of(reports.begin(), reports.end(),
                                        [](const BoardReport& r) { return r.outcome == Outcome::Succeeded; });
  // all_of is true for an empty list, so the second test keeps a run without boards from counting
  // as a success.
  return allSucceeded && !reports.empty() ? kSucceeded : kChipOrLineFailed;
}

int Refuse(const QString& refusal) {
  PrintLine(stderr, QStringLiteral("osdctl: ") + refusal);
  return kRefused;
}

// The boards the invocation names, each with what its device is; nothing,
// with the exit status, when none can run.
std::optional<std::vector<BoardPort>> BoardsOf(const Invocation& invocation, const GangPlan& plan, int& status) {
  link::PortMap map(QDir::currentPath());
  std::vector<BoardPort> targets;
  QString refusal;
  if (!invocation.ports.isEmpty() || !invocation.port.isEmpty()) {
    // A list of ports takes precedence over a single port, which is handled as a list of one.
    const QStringList ports = invocation.ports.isEmpty() ? QStringList{invocation.port} : invocation.ports;
    const auto given = GivenPorts(ports, map, refusal);
    if (!given) {
      status = Refuse(refusal);
      return std::nullopt;
    }
    targets = *given;
  } else if (invocation.allPorts) {
    targets = EveryComPort(map);
  } else {
    const std::optional<BoardPort> found = SearchedBoard(plan, map);
    if (!found) {
      // A search that was stopped by a signal also finds nothing, so the two cases are told apart
      // here.
      status = Interrupted() ? StoppedStatus() : kChipOrLineFailed;
      return std::nullopt;
    }
    targets.push_back(*found);
  }
  const link::PortIdentifier identifier;
  for (BoardPort& target : targets)
    if (!target.device.isEmpty()) target.identity = identifier.Identify(target.device);
  return targets;
}

// The result lines and the count where people read them, the JSON objects
// on standard output; the exit status.
int PrintReports(const std::vector<BoardReport>& reports, bool json) {
  // With JSON the readable lines move to standard error, so standard output holds only one compact
  // object per line.
  std::FILE* const human = json ? stderr : stdout;
  if (reports.empty()) {
    PrintLine(stderr, QCoreApplication::translate("osdctl", "COM1 到 COM16 上都没有找到芯片"));
    return Interrupted() ? StoppedStatus() : kChipOrLineFailed;
  }
  for (const QString& line : ResultLines(reports)) PrintLine(human, line);
  PrintLine(human, SummaryLine(reports));
  if (json)
    for (const BoardReport& report : reports)
      PrintLine(stdout, QString::fromUtf8(QJsonDocument(ReportJson(report)).toJson(QJsonDocument::Compact)));
  return StatusOf(reports);
}

}  // namespace

int RunGang(const Invocation& invocation) {
  QString refusal;
  const GangPlan plan = PlanGang(invocation, refusal);
  // Printed before the refusal is tested, so a job with the wrong fingerprint still shows its own.
  if (!plan.fingerprint.isEmpty())
    PrintLine(invocation.json ? stderr : stdout,
              QCoreApplication::translate("osdctl", "作业指纹：%1").arg(plan.fingerprint));
  if (!refusal.isEmpty()) return Refuse(refusal);

  // BoardsOf changes this only when it returns nothing.
  int status = kSucceeded;
  const std::optional<std::vector<BoardPort>> targets = BoardsOf(invocation, plan, status);
  if (!targets) return status;
  auto logs = OpenLogs(invocation.logDir, *targets, refusal);
  if (!logs) return Refuse(refusal);
  std::vector<std::unique_ptr<Board>> boards;
  // Target and log with the same index belong together; the log is moved, so the board owns it
  // from here on.
  for (size_t i = 0; i < targets->size(); ++i)
    boards.push_back(std::make_unique<Board>(plan, (*targets)[i], std::move((*logs)[i])));
  RunBoards(boards, stderr);
  return PrintReports(ReportsOf(boards, invocation.allPorts), invocation.json);
}

}  // namespace osd::osdctl
