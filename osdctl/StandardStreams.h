#pragma once
#include <QString>
#include <cstdio>

namespace osd::osdctl {

// Standard input, output and error as osdctl leaves them to its caller.

// Run first, before anything opens a file. A stream closed at start gets a
// placeholder that refuses writes, so no file or port of the run takes its
// number (a port opened as standard output would be sent the output) and
// writing to it fails as writing to a closed stream does. A pipe whose
// reader has gone fails its writes too, rather than ending osdctl before it
// has put the port back.
void GuardStandardStreams();

// Flushes stream now (a line of the record, an outcome), keeping why the
// first write to standard output failed for FinishOutput to say. False when
// a write to stream has failed.
bool FlushOutput(std::FILE* stream);

// Writes line and a line feed to stream in the system's encoding, flushed.
void PrintLine(std::FILE* stream, const QString& line);

// Flushes standard output and error. When a write to either failed, a
// status of 0 becomes 1, and standard error says so where it can: a script
// must not take a result it never got for a pass.
int FinishOutput(int status);

}  // namespace osd::osdctl
