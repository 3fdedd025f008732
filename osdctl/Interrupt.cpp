#include "osdctl/Interrupt.h"

#include <csignal>
#include <unistd.h>

namespace osd::osdctl {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) {
  interrupted = 1;
  static constexpr char kNote[] = "\nosdctl: stopping (Ctrl-C again ends at once)\n";
  // Only async-signal-safe calls here.
  const ssize_t written = ::write(STDERR_FILENO, kNote, sizeof kNote - 1);
  (void)written;
}

}  // namespace

void CatchInterrupt() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
}

bool Interrupted() { return interrupted != 0; }

}  // namespace osd::osdctl
