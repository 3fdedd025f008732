#pragma once
#include <cstdio>

#include "command/Desktop.h"
#include "osdctl/StoppablePort.h"

namespace osd::osdctl {

// The desktop of a command-line run. There is no window: no dialog is ever
// shown (commands get their files as arguments), a message box goes to
// standard error and a question is answered Cancel. Ctrl-C (or SIGTERM,
// SIGHUP) is the Cancel button of a download, served in every wait of it;
// at any other time it stops the port, so the action runs out at once. The
// progress of a long action is drawn on standard error when that is a
// terminal.
class ConsoleDesktop final : public command::Desktop {
 public:
  ConsoleDesktop(StoppablePort& port, std::FILE* progressTo);

  QString OpenFileDialog(const QString& title, command::FileKind kind) override;
  void MessageBox(const QString& text) override;
  bool AskOkCancel(const QString& text) override;
  void ProcessPaintEvents() override { StopOnInterrupt(); }
  void ProcessPendingEvents() override { StopOnInterrupt(); }
  void SetWindowEnabled(bool) override {}
  void SetBusy(bool) override {}
  void ShowProgress(int percent) override;
  void BringToFront() override {}
  void OfferCancel(bool offered) override { cancelOffered_ = offered; }
  bool CancelRequested() override;

 private:
  void StopOnInterrupt();

  StoppablePort& port_;
  std::FILE* progressTo_;  // null: progress is not shown
  bool cancelOffered_ = false;
  bool progressShown_ = false;
};

}  // namespace osd::osdctl
