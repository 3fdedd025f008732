#include "osdctl/Interrupt.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

#include "link/PortRescue.h"

namespace osd::osdctl {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The first stop signal caught; 0 until then.
std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler writes it");

void Say(const char* text, size_t length) {
  const ssize_t written = ::write(STDERR_FILENO, text, length);
  (void)written;
}

// Only async-signal-safe calls here.
void OnStopSignal(int signal) {
  int none = 0;
  if (stopSignal.compare_exchange_strong(none, signal)) {
    // No wait for the chip runs out its time-out now: the action sees the
    // flag at once.
    link::rescue::StopWaiting();
    static constexpr char kNote[] = "\nosdctl: stopping (a second Ctrl-C or signal ends at once)\n";
    Say(kNote, sizeof kNote - 1);
    return;
  }
  link::rescue::RestoreAllNow();
  static constexpr char kEnded[] = "osdctl: ended at once; the port is put back\n";
  Say(kEnded, sizeof kEnded - 1);
  ::_exit(128 + none);
}

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  for (const int signal : kStopSignals) sigaddset(&action.sa_mask, signal);
  // Writes to a terminal or pipe interrupted by the first signal go on.
  action.sa_flags = SA_RESTART;
  for (const int signal : kStopSignals) sigaction(signal, &action, nullptr);
}

bool Interrupted() { return stopSignal.load() != 0; }

int StoppedStatus() {
  const int signal = stopSignal.load();
  return 128 + (signal ? signal : SIGINT);
}

}  // namespace osd::osdctl
