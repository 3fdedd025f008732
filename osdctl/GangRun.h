#pragma once
#include "osdctl/Invocation.h"

namespace osd::osdctl {

// Runs the invocation's command, or its job, on every board it names at
// once, one thread per board (Board.h), after reading and checking every
// input: --ports, --all-ports, --port or the board the search finds. Prints
// the job's fingerprint first, a live progress line per board on a terminal,
// then a result line per board and a count (or, with --json, a JSON object
// per board on standard output and the lines on standard error). Returns
// the exit status: 0 every board succeeded, 1 any failed, 2 refused before
// anything was sent, 128 + the signal when stopped.
int RunGang(const Invocation& invocation);

}  // namespace osd::osdctl
