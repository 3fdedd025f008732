#pragma once
#include <QString>
#include <cstdio>

#include "command/Sinks.h"

namespace osd::osdctl {

// The status line and the communication record of a command-line run. The
// status is kept, not printed: the run prints the outcome of its action once
// it is over. The record is printed line by line as it grows when asked for
// (--record), and its last text line kept: some actions report their outcome
// only there.
class ConsoleSinks final : public command::StatusSink, public command::LogSink {
 public:
  // recordTo: where record lines are printed; null keeps them unprinted.
  explicit ConsoleSinks(std::FILE* recordTo) : recordTo_(recordTo) {}

  void ShowStatus(const QString& text) override;
  void ExplainStatus(const QString& why) override { explanation_ = why; }
  void LogBytes(const QString& prefix, int count, const uint8_t* bytes) override;

  // What an action reported last: its status, else its last text line in the
  // record. Empty when it reported nothing.
  QString Outcome() const { return status_.isEmpty() ? lastText_ : status_; }
  const QString& Explanation() const { return explanation_; }
  // Starts a new action: forgets what the earlier one reported.
  void Forget();

 private:
  std::FILE* recordTo_;
  QString status_;
  QString explanation_;
  QString lastText_;
};

}  // namespace osd::osdctl
