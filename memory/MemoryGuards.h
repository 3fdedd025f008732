#pragma once
#include "link/Bench.h"

namespace osd::memory {

// The port of one download, opened at the window's port and rate and closed
// on every way out. Unlike Transaction it records nothing: a download writes
// its own record lines.
class OpenedPort {
 public:
  explicit OpenedPort(link::Bench& bench) : port_(bench.port) { open_ = port_.OpenPort(bench.portName, bench.rate); }
  ~OpenedPort() { Close(); }
  OpenedPort(const OpenedPort&) = delete;
  OpenedPort& operator=(const OpenedPort&) = delete;

  bool IsOpen() const { return open_; }
  void Close() {
    if (open_) port_.ClosePort();
    open_ = false;
  }

 private:
  link::Port& port_;
  bool open_ = false;
};

// A long download with the window disabled, the wait cursor and the progress
// bar shown; all undone on every way out.
class LockedWindow {
 public:
  explicit LockedWindow(link::Desktop& desktop) : desktop_(desktop) {
    desktop_.SetWindowEnabled(false);
    desktop_.SetBusy(true);
  }
  ~LockedWindow() {
    desktop_.ShowProgress(-1);
    desktop_.SetBusy(false);
    desktop_.SetWindowEnabled(true);
  }
  LockedWindow(const LockedWindow&) = delete;
  LockedWindow& operator=(const LockedWindow&) = delete;

 private:
  link::Desktop& desktop_;
};

}  // namespace osd::memory
