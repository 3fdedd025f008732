#pragma once
#include "command/Bench.h"

namespace osd::command {

// The port of one action, opened at the bench's port and rate and closed on
// every way out. A port that cannot be opened is reported in the status line
// ("通信失败：...") with why it failed as the explanation; the action then only
// has to end. Nothing is recorded: the action writes its own record lines.
class OpenedPort {
 public:
  explicit OpenedPort(Bench& bench);
  ~OpenedPort() { Close(); }
  OpenedPort(const OpenedPort&) = delete;
  OpenedPort& operator=(const OpenedPort&) = delete;

  bool IsOpen() const { return open_; }
  void Close();

 private:
  link::Port& port_;
  bool open_ = false;
};

// A long download with the window disabled, the wait cursor, Cancel offered
// and the progress bar (once shown); all undone on every way out.
class LockedWindow {
 public:
  explicit LockedWindow(Desktop& desktop) : desktop_(desktop) {
    desktop_.SetWindowEnabled(false);
    desktop_.SetBusy(true);
    desktop_.OfferCancel(true);
  }
  ~LockedWindow() {
    desktop_.OfferCancel(false);
    desktop_.ShowProgress(-1);
    desktop_.SetBusy(false);
    desktop_.SetWindowEnabled(true);
  }
  LockedWindow(const LockedWindow&) = delete;
  LockedWindow& operator=(const LockedWindow&) = delete;

 private:
  Desktop& desktop_;
};

}  // namespace osd::command
