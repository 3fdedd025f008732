/*
 * Turns finished board reports into the columns, summary and JSON that a run hands out. The text
 * and JSON forms both take the reason for a failure from the same helpers, which look for the step
 * that ended the board first and fall back to the board's own message. OutcomeText gives
 * translated words for people, while OutcomeKey gives fixed words for programs reading the JSON.
 */
#include "osdctl/BoardReport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <algorithm>

#include "chip/DeviceSearch.h"
#include "memory/MemoryFrames.h"
#include "osdctl/Job.h"
#include "osdctl/TerminalText.h"

namespace osd::osdctl {

namespace {

// These keys are not translated, so scripts get the same word in any language. Skipped leaves the
// switch and shares the final return, which also covers a value outside the enum.
QString OutcomeKey(Outcome outcome) {
  switch (outcome) {
    case Outcome::Succeeded:
      return QStringLiteral("succeeded");
    case Outcome::Failed:
      return QStringLiteral("failed");
    case Outcome::Stopped:
      return QStringLiteral("stopped");
    case Outcome::Skipped:
      break;
  }
  return QStringLiteral("skipped");
}

// The adapter's short name, else the device, else "-".
QString AdapterOf(const BoardReport& report) {
  const QString name = report.identity.ShortName();
  if (!name.isEmpty()) return name;
  return report.device.isEmpty() ? QStringLiteral("-") : report.device;
}

// The command that failed or was stopped; nullptr when none was (the board
// was not reached, or everything succeeded).
const StepReport* EndingStep(const BoardReport& report) {
  // A board stops at its first step that does not succeed, so at most one step matches and the
  // later ones are still Skipped.
  for (const StepReport& step : report.steps)
    if (step.outcome == Outcome::Failed || step.outcome == Outcome::Stopped) return &step;
  return nullptr;
}

// Why the board did not succeed: the failing command's line and message.
QString ReasonOf(const BoardReport& report) {
  const StepReport* step = EndingStep(report);
  // The board's own message is used when no step ended the run: the chip was not reached, or the
  // commands succeeded but the record file could not be written.
  return step ? OnJobLine(step->line, step->message) : report.message;
}

QString ExplanationOf(const BoardReport& report) {
  const StepReport* step = EndingStep(report);
  return step ? step->explanation : report.explanation;
}

// Empty text becomes JSON null, so a reader can tell "not known" from a real value.
QJsonValue OrNull(const QString& text) { return text.isEmpty() ? QJsonValue() : QJsonValue(text); }

QJsonObject StepJson(const StepReport& step) {
  QJsonObject object{{QStringLiteral("command"), step.text},
                     {QStringLiteral("outcome"), OutcomeKey(step.outcome)},
                     {QStringLiteral("message"), step.message}};
  if (step.line > 0) object.insert(QStringLiteral("line"), step.line);
  if (!step.explanation.isEmpty()) object.insert(QStringLiteral("explanation"), step.explanation);
  return object;
}

}  // namespace

QString OutcomeText(Outcome outcome) {
  switch (outcome) {
    case Outcome::Succeeded:
      return QCoreApplication::translate("osdctl", "成功");
    case Outcome::Failed:
      return QCoreApplication::translate("osdctl", "失败");
    case Outcome::Stopped:
      return QCoreApplication::translate("osdctl", "已停止");
    case Outcome::Skipped:
      break;
  }
  return QCoreApplication::translate("osdctl", "未运行");
}

QStringList ResultLines(const std::vector<BoardReport>& reports) {
  // A first pass finds the widest entry of each column and a second pads to it. DisplayWidth is
  // used instead of the string length because a Chinese character takes two terminal columns.
  int portWidth = 0, adapterWidth = 0, outcomeWidth = 0;
  for (const BoardReport& report : reports) {
    portWidth = std::max(portWidth, DisplayWidth(report.port));
    adapterWidth = std::max(adapterWidth, DisplayWidth(AdapterOf(report)));
    outcomeWidth = std::max(outcomeWidth, DisplayWidth(OutcomeText(report.outcome)));
  }
  QStringList lines;
  for (const BoardReport& report : reports) {
    // Seconds are right-aligned in five characters with one decimal, so 3 becomes "  3.0" and
    // 12.34 becomes " 12.3", and the points line up below 1000 seconds.
    QString line = PadTo(report.port, portWidth) + QStringLiteral("  ") + PadTo(AdapterOf(report), adapterWidth) +
                   QStringLiteral("  ") + PadTo(OutcomeText(report.outcome), outcomeWidth) +
                   QStringLiteral("  %1 s").arg(report.seconds, 5, 'f', 1);
    if (report.outcome != Outcome::Succeeded) line += QStringLiteral("  ") + ReasonOf(report);
    // The reason can be empty, for instance when the chip was not reached and no status was shown;
    // trimming then removes the separator left at the end.
    lines << line.trimmed();
    const QString explanation = ExplanationOf(report);
    // An explanation may hold several lines, and each is indented by four spaces to stay visibly
    // under its board.
    if (report.outcome != Outcome::Succeeded && !explanation.isEmpty())
      for (const QString& why : explanation.split(QLatin1Char('\n'))) lines << QStringLiteral("    ") + why;
  }
  return lines;
}

QString SummaryLine(const std::vector<BoardReport>& reports) {
  const auto count = [&reports](Outcome outcome) {
    return static_cast<int>(
        std::count_if(reports.begin(), reports.end(), [outcome](const BoardReport& r) { return r.outcome == outcome; }));
  };
  const int stopped = count(Outcome::Stopped);
  // The stopped count is named only when it is not zero: eight boards with seven successes and one
  // failure give the short form. A board still Skipped would count in the total alone.
  if (stopped == 0)
    return QCoreApplication::translate("osdctl", "%1 块板：%2 成功，%3 失败")
        .arg(reports.size())
        .arg(count(Outcome::Succeeded))
        .arg(count(Outcome::Failed));
  return QCoreApplication::translate("osdctl", "%1 块板：%2 成功，%3 失败，%4 已停止")
      .arg(reports.size())
      .arg(count(Outcome::Succeeded))
      .arg(count(Outcome::Failed))
      .arg(stopped);
}

QJsonObject ReportJson(const BoardReport& report) {
  QJsonArray steps;
  for (const StepReport& step : report.steps) steps.append(StepJson(step));
  // The keys listed here are present in every report, with null where nothing is known, so readers
  // need not test for them. Seconds are rounded to milliseconds: 12.3456 becomes 12.346.
  QJsonObject object{
      {QStringLiteral("port"), report.port},
      {QStringLiteral("device"), OrNull(report.device)},
      {QStringLiteral("identity"), OrNull(report.identity.ShortName())},
      {QStringLiteral("adapter"), OrNull(report.identity.Summary())},
      {QStringLiteral("rate"), report.connection ? QJsonValue(report.connection->rate) : QJsonValue()},
      {QStringLiteral("memory"), QJsonValue()},
      {QStringLiteral("memorySize"), QJsonValue()},
      {QStringLiteral("fingerprint"), OrNull(report.fingerprint)},
      {QStringLiteral("outcome"), OutcomeKey(report.outcome)},
      {QStringLiteral("message"), report.outcome == Outcome::Succeeded ? QString() : ReasonOf(report)},
      {QStringLiteral("commands"), steps},
      {QStringLiteral("bytesSent"), static_cast<qint64>(report.bytesSent)},
      {QStringLiteral("seconds"), qRound(report.seconds * 1000) / 1000.0},
      {QStringLiteral("log"), OrNull(report.logPath)},
  };
  // A connection taken from --baud alone carries capacity code 0 that nobody read from the chip.
  // Without the memoryProbed test, code 0 would be looked up and reported as a real size; instead
  // both keys stay null.
  if (report.connection && report.memoryProbed) {
    const int code = report.connection->memoryCapacity;
    object.insert(QStringLiteral("memory"), chip::search::MemoryCapacities().value(code));
    object.insert(QStringLiteral("memorySize"), static_cast<qint64>(memory::ExternalMemoryBytes(code)));
  }
  const QString explanation = ExplanationOf(report);
  // Unlike the keys above, this one is missing, not null, when there is nothing to explain.
  if (!explanation.isEmpty()) object.insert(QStringLiteral("explanation"), explanation);
  return object;
}

}  // namespace osd::osdctl
