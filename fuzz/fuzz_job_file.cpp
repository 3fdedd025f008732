// osdctl's job file reader on any bytes: it names why the job cannot run or
// gives at least one step; every step it gives names a line of the text, in
// order, every file name taken from the job's folder.
#include <cstdint>
#include <cstdlib>

#include "osdctl/Job.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QString folder = QStringLiteral("/job-folder");
  const osd::osdctl::ParsedJob job = osd::osdctl::ParseJob(text, folder);
  if (job.error.isEmpty() && job.steps.empty()) std::abort();
  const int lines = static_cast<int>(text.count('\n')) + 1;
  int last = 0;
  for (const osd::osdctl::JobStep& step : job.steps) {
    if (step.line <= last || step.line > lines || step.text.isEmpty()) std::abort();
    last = step.line;
    if (osd::osdctl::SendsFile(step.invocation.command) && !step.invocation.file.startsWith(QLatin1Char('/')))
      std::abort();
  }
  return 0;
}
