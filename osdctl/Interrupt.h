#pragma once

namespace osd::osdctl {

// Ctrl-C, SIGTERM (timeout, a cancelled job) and SIGHUP (a closed terminal)
// ask the running action to stop rather than killing the program, so the
// port is closed and its settings restored first. The first of them sets a
// flag, which every thread may read (the console desktop does), and ends
// every wait for a line at once (link::rescue::StopWaiting), so each thread
// sees the flag without waiting out a read time-out. A
// second signal of any kind ends the program at once, after putting back
// every line still open (link/PortRescue.h): settings restored, exclusive
// mark cleared, lock file removed.
void CatchStopSignals();
bool Interrupted();

// The exit status of a program stopped by a signal, as shells report it:
// 128 + the first signal caught (130 for Ctrl-C, 143 for SIGTERM, 129 for
// SIGHUP); 130 when none was.
int StoppedStatus();

}  // namespace osd::osdctl
