#pragma once
#include <atomic>

#include "command/Sinks.h"
#include "osdctl/ConsoleDesktop.h"

namespace osd::osdctl {

// The desktop of one board of a gang run, on the board's own thread. It
// stops as the console's does on Ctrl-C, SIGTERM or SIGHUP (a download after
// its block in flight, anything else at once), but draws nothing itself: the
// percentage goes where the run's one progress view reads it, and a message
// box goes to the board's record.
class BoardDesktop final : public command::Desktop {
 public:
  BoardDesktop(StoppablePort& port, command::LogSink& record, std::atomic<int>& percent)
      : console_(port, nullptr), record_(record), percent_(percent) {}

  QString OpenFileDialog(const QString&, command::FileKind) override { return {}; }
  void MessageBox(const QString& text) override { record_.LogText(text); }
  bool AskOkCancel(const QString&) override { return false; }
  void ProcessPaintEvents() override { console_.ProcessPaintEvents(); }
  void ProcessPendingEvents() override { console_.ProcessPendingEvents(); }
  void SetWindowEnabled(bool) override {}
  void SetBusy(bool) override {}
  void ShowProgress(int percent) override { percent_.store(percent, std::memory_order_relaxed); }
  void BringToFront() override {}
  void OfferCancel(bool offered) override { console_.OfferCancel(offered); }
  bool CancelRequested() override { return console_.CancelRequested(); }

 private:
  ConsoleDesktop console_;
  command::LogSink& record_;
  std::atomic<int>& percent_;
};

}  // namespace osd::osdctl
