/*
 * Sends prepared payloads one by one through a single port opening and turns the outcomes into
 * progress steps and one closing message. The wait cursor, the transaction and the progress bar
 * are scoped objects, so each return undoes them in reverse order.
 */
#include "demo/DemoRun.h"

#include "command/Transaction.h"

namespace osd::demo {

namespace {

// The progress bar beside the status line, hidden again on every way out.
class ProgressBar {
 public:
  explicit ProgressBar(command::Desktop& desktop) : desktop_(desktop) { desktop_.ShowProgress(0); }
  ~ProgressBar() { desktop_.ShowProgress(-1); }
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

 private:
  command::Desktop& desktop_;
};

QString Reason(command::Exchanged outcome) {
  return outcome == command::Exchanged::SendFailed ? command::msg::SendFailed() : command::msg::NoReply();
}

}  // namespace

bool RunDemoFrames(command::Bench& bench, const QString& operation, const QString& heading, uint8_t code,
                   const overlay::Records& records) {
  command::BusyCursor busy(bench.desktop);
  command::CommandStyle style;
  style.operation = operation;
  style.heading = heading;
  command::Transaction transaction(bench, style);
  if (!transaction.IsOpen()) return false;
  ProgressBar progress(bench.desktop);
  bench.desktop.ProcessPaintEvents();
  for (size_t i = 0; i < records.size(); ++i) {
    // ExchangeFrame shows nothing itself, which lets the port close before the failure is
    // announced; Transaction::Exchange would show its message first.
    const command::Exchanged outcome = command::ExchangeFrame(bench, style, code, records[i]);
    if (outcome != command::Exchanged::Accepted) {
      transaction.Close();
      transaction.Fail(Reason(outcome));
      return false;
    }
    // With 60 records the first gives 100 / 60 = 1 and the last 100. An empty list skips the loop,
    // so nothing divides by zero and the run counts as a success.
    bench.desktop.ShowProgress(static_cast<int>((i + 1) * 100 / records.size()));
    bench.desktop.ProcessPaintEvents();
  }
  transaction.Close();
  transaction.Succeed();
  return true;
}

}  // namespace osd::demo
