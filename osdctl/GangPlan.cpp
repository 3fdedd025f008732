/*
 * Turns an invocation into a list of checked steps before a board is touched. A job is read,
 * parsed and fingerprinted first, while a single command becomes a list of one step; both then go
 * through the same preparation. A failure is reported through the refusal text and the plan is
 * still returned, possibly half filled, so the caller must test refusal before using the steps.
 */
#include "osdctl/GangPlan.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "link/RegularFile.h"
#include "osdctl/Arguments.h"
#include "osdctl/ConsoleBench.h"

namespace osd::osdctl {

namespace {

// Far more than any job needs; a larger file is not a job.
constexpr qint64 kLargestJob = 1024 * 1024;

// The job's text, or nothing with refusal saying why.
std::optional<QByteArray> ReadJob(const QString& path, QString& refusal) {
  QFile file(path);
  if (!link::OpenRegularFile(file)) {
    refusal = QCoreApplication::translate("osdctl", "无法读取作业文件 %1（不存在、不是文件或无权读取）").arg(path);
    return std::nullopt;
  }
  // The size is tested before reading, so an oversized file is never loaded into memory; exactly
  // 1048576 bytes still passes.
  if (file.size() > kLargestJob) {
    refusal = QCoreApplication::translate("osdctl", "作业文件 %1 超过 1M 字节，不是作业").arg(path);
    return std::nullopt;
  }
  return file.readAll();
}

// Reads and checks each step's inputs as the command would before using the
// port, on a bench that has no port to open.
bool PrepareSteps(GangPlan& plan, QString& refusal) {
  // The resolver answers every name with an empty path.
  ConsoleBench console([](const QString&) { return QString(); }, nullptr, nullptr);
  ConsoleSinks& sinks = console.Sinks();
  for (PlannedStep& planned : plan.steps) {
    const CommandEntry& entry = CommandFor(planned.step.invocation.command);
    // The sinks are shared by all steps, so without this a refusal could carry text left by an
    // earlier step.
    sinks.Forget();
    command::Bench bench = console.Make();
    if (!entry.prepare(planned.step.invocation, bench, planned.prepared)) {
      QString why = sinks.Outcome();
      if (!sinks.Explanation().isEmpty()) why += QLatin1Char('\n') + sinks.Explanation();
      refusal = OnJobLine(planned.step.line, why);
      return false;
    }
    plan.needsMemorySize = plan.needsMemorySize || entry.needsMemorySize;
  }
  return true;
}

}  // namespace

GangPlan PlanGang(const Invocation& invocation, QString& refusal) {
  GangPlan plan;
  plan.rate = invocation.rate;
  std::vector<JobStep> steps;
  if (invocation.command == CommandKind::Job) {
    const std::optional<QByteArray> text = ReadJob(invocation.file, refusal);
    if (!text) return plan;
    ParsedJob job = ParseJob(*text, QFileInfo(invocation.file).absolutePath());
    if (!job.error.isEmpty()) {
      refusal = QCoreApplication::translate("osdctl", "作业 %1 不能运行：%2").arg(invocation.file, job.error);
      return plan;
    }
    plan.files = std::make_unique<JobFiles>(job.steps, *text);
    // Set ahead of the checks below, so the caller can print the fingerprint even when the job is
    // refused.
    plan.fingerprint = plan.files->Fingerprint();
    if (!plan.files->Error().isEmpty()) {
      refusal = QCoreApplication::translate("osdctl", "作业 %1 不能运行：%2").arg(invocation.file, plan.files->Error());
      return plan;
    }
    if (!invocation.expectFingerprint.isEmpty() && invocation.expectFingerprint != plan.fingerprint) {
      refusal = QCoreApplication::translate("osdctl", "作业指纹不符：批准的是 %1，此作业是 %2").arg(invocation.expectFingerprint,
                                                                                        plan.fingerprint);
      return plan;
    }
    steps = std::move(job.steps);
  } else {
    steps.push_back(JobStep{0, CommandName(invocation.command), invocation});
  }
  for (JobStep& step : steps) {
    // The rate of the command line replaces whatever a job step carried, so all steps run at one
    // rate.
    step.invocation.rate = invocation.rate;
    step.invocation.record = false;
    plan.steps.push_back(PlannedStep{std::move(step), {}});
  }
  // The result can be ignored because a failing step leaves its reason in refusal.
  PrepareSteps(plan, refusal);
  return plan;
}

}  // namespace osd::osdctl
