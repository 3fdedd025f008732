#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "osdctl/CommandTable.h"
#include "osdctl/Job.h"
#include "osdctl/JobFiles.h"

namespace osd::osdctl {

// A step whose inputs were read and checked, ready for every board.
struct PlannedStep {
  JobStep step;
  Prepared prepared;
};

// What every board of a gang run runs, read once before any port is opened
// and only read from then on.
struct GangPlan {
  std::vector<PlannedStep> steps;
  QString fingerprint;  // the job's; empty for a single command
  int rate = 0;         // --baud; 0: each board's chip is searched at every rate
  bool needsMemorySize = false;
  std::unique_ptr<JobFiles> files;  // the job's files, kept until the run ends
};

// The plan for the invocation: its job (read, checked and fingerprinted), or
// its one command. refusal says why it cannot run (nothing was sent); the
// fingerprint is set even when it does not match --expect-fingerprint.
GangPlan PlanGang(const Invocation& invocation, QString& refusal);

}  // namespace osd::osdctl
