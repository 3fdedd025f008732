/*
 * Works one board through the gang plan. Run takes the connection the search handed over or makes
 * one with Connect, then gives each planned step to RunStep until one does not succeed, and Finish
 * closes the record file. Results gather in report_ without a lock, on the thread that calls Run.
 * Another thread may read the report only after Done() has returned true, while Percent() and the
 * atomics behind it can be polled at any time.
 */
#include "osdctl/Board.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "chip/DeviceSearch.h"
#include "osdctl/Interrupt.h"

namespace osd::osdctl {

namespace {

// Answers only from the pair captured by value, so the link stays with the device resolved before
// the run; a different name gets an empty path.
link::PortResolver FixedResolver(const QString& port, const QString& device) {
  return [port, device](const QString& name) { return name == port ? device : QString(); };
}

QString StepName(const StepReport& step) {
  return step.line ? QCoreApplication::translate("osdctl", "第 %1 行 %2").arg(step.line).arg(step.text) : step.text;
}

}  // namespace

// Members are set up in the order the class declares them: log_ stands before sinks_, so the
// stream can be taken from log_ here. The parameter log is empty by then.
Board::Board(const GangPlan& plan, const BoardPort& where, std::unique_ptr<BoardLog> log)
    : plan_(plan),
      probe_(where.probe),
      connection_(where.connection),
      log_(std::move(log)),
      link_(FixedResolver(where.port, where.device)),
      sinks_(log_ ? log_->Stream() : nullptr) {
  report_.port = where.port;
  report_.device = where.device;
  report_.identity = where.identity;
  report_.memoryProbed = connection_.has_value();
  report_.fingerprint = plan.fingerprint;
  if (log_) report_.logPath = log_->Path();
  // Every step is entered up front as Skipped, so commands that are never reached still show in
  // the report. Index i here and in plan_.steps must keep meaning the same command.
  for (const PlannedStep& planned : plan.steps) {
    StepReport step;
    step.line = planned.step.line;
    step.text = planned.step.text;
    report_.steps.push_back(step);
  }
}

command::Bench Board::MakeBench(const QString& port, int rate) {
  return command::Bench{port_, *frames_, sinks_, sinks_, desktop_, port, rate};
}

void Board::Record(const QString& line) {
  if (log_) log_->Line(line);
}

void Board::Run() {
  QElapsedTimer timer;
  timer.start();
  if (!plan_.fingerprint.isEmpty()) Record(QCoreApplication::translate("osdctl", "作业指纹：%1").arg(plan_.fingerprint));
  Record(QCoreApplication::translate("osdctl", "端口：%1（%2）").arg(report_.port, report_.device));
  Outcome outcome = Outcome::Succeeded;
  if (!connection_) connection_ = Connect();
  if (!connection_) {
    outcome = Interrupted() ? Outcome::Stopped : Outcome::Failed;
    report_.message = sinks_.Outcome();
    report_.explanation = sinks_.Explanation();
  } else {
    for (size_t i = 0; i < plan_.steps.size() && outcome == Outcome::Succeeded; ++i) {
      StepReport& step = report_.steps[i];
      // RunStep fills in only outcome, message and explanation. They are copied one by one because
      // assigning the whole report would wipe the line and text set in the constructor.
      const StepReport ran = RunStep(plan_.steps[i], *connection_);
      step.outcome = ran.outcome;
      step.message = ran.message;
      step.explanation = ran.explanation;
      outcome = ran.outcome;
      Record(QCoreApplication::translate("osdctl", "%1：%2 %3").arg(StepName(step), OutcomeText(step.outcome), step.message));
    }
  }
  report_.connection = connection_;
  report_.bytesSent = port_.BytesSent();
  report_.seconds = timer.elapsed() / 1000.0;
  Finish(outcome);
}

void Board::Finish(Outcome outcome) {
  report_.outcome = outcome;
  Record(QCoreApplication::translate("osdctl", "结果：%1，%2 秒").arg(OutcomeText(outcome)).arg(report_.seconds, 0, 'f', 1));
  // A record that could not be written in full fails the board even when its commands all
  // succeeded.
  if (log_ && !log_->Close()) {
    report_.outcome = Outcome::Failed;
    report_.message = QCoreApplication::translate("osdctl", "记录文件 %1 写入失败").arg(report_.logPath);
  }
  // Must stay the last write: the release store pairs with the acquire in Done() and publishes
  // report_ to the reading thread.
  done_.store(true, std::memory_order_release);
}

// With --baud and no need for the memory size the chip is taken at its word;
// else it is probed on the board's port at the rate given or every rate.
std::optional<Connection> Board::Connect() {
  if (plan_.rate && !plan_.needsMemorySize && !probe_) return Connection{report_.port, plan_.rate, 0};
  const QStringList rates = plan_.rate ? QStringList{QString::number(plan_.rate)} : chip::search::Rates();
  command::Bench bench = MakeBench({}, 0);
  const auto found = chip::ProbePort(bench, report_.port, rates);
  if (!found) return std::nullopt;
  report_.memoryProbed = true;
  // rateIndex counts within the list passed to the probe. With --baud 115200 that list has one
  // entry, so index 0 gives 115200.
  return Connection{report_.port, rates[found->rateIndex].toInt(), found->capacityCode};
}

StepReport Board::RunStep(const PlannedStep& planned, const Connection& connection) {
  StepReport step;
  if (Interrupted()) {
    step.outcome = Outcome::Stopped;
    return step;
  }
  sinks_.Forget();
  percent_.store(-1, std::memory_order_relaxed);
  command::Bench bench = MakeBench(connection.port, connection.rate);
  Prepared prepared = planned.prepared;  // a copy: a command may change it
  QString answer;
  const Result result =
      CommandFor(planned.step.invocation.command).run(planned.step.invocation, connection, bench, prepared, answer);
  percent_.store(-1, std::memory_order_relaxed);
  // An interrupt outweighs the command's own result, so a command that returned Done still counts
  // as Stopped and Run starts no further step.
  if (result == Result::Cancelled || Interrupted()) step.outcome = Outcome::Stopped;
  else step.outcome = result == Result::Done ? Outcome::Succeeded : Outcome::Failed;
  step.message = answer.isEmpty() ? sinks_.Outcome() : answer;
  step.explanation = sinks_.Explanation();
  return step;
}

}  // namespace osd::osdctl
