#pragma once

namespace osd::osdctl {

// Ctrl-C asks the running action to stop rather than killing the program, so
// the port is closed and its settings restored first. The first SIGINT only
// sets a flag, which the console desktop reads; SIGINT then has its default
// action back, so a second Ctrl-C ends the program at once.
void CatchInterrupt();
bool Interrupted();

// The exit status of a program stopped by Ctrl-C (128 + SIGINT), as shells
// report it.
constexpr int kInterruptedStatus = 130;

}  // namespace osd::osdctl
