#pragma once
#include <QByteArray>
#include <cstddef>

namespace osd::link::rescue {

// The serial lines this process holds, kept where a signal handler can put
// them back when the program has to end at once: a fixed table of slots, no
// allocation, no lock, so every thread's lines are in it and a handler on any
// thread may read it. SerialLink enters a line as soon as it holds it and
// leaves it once the line is put back.

constexpr int kSlots = 64;

// Enters the line open on fd and the lock file made for it (empty: none).
// The slot, or -1 when every slot is taken (such a line is only put back
// the usual way).
int Enter(int fd, const QByteArray& lockFile);
// The line's settings before it was opened, as the raw termios2 record to
// put back; until then only its mark and lock file are undone.
void KeepSettings(int slot, const void* settings, std::size_t size);
// Forgets the line; -1 does nothing.
void Leave(int slot);

// Puts back every line entered: drops the output it has not sent, restores
// its earlier settings without waiting, clears its exclusive mark and removes
// its lock file while that still names this process. Only calls that are
// safe in a signal handler.
void RestoreAllNow() noexcept;

// Ends every wait for a line at once, from now on: a read returns with what
// has come, a write with what was handed over. For a program that is
// stopping, so that no thread waits out its time-out first. Safe in a
// signal handler.
void StopWaiting() noexcept;
// What the waits of a line watch besides the line: readable once StopWaiting
// was called; -1 when it could not be made (the waits then run their time).
int StopWaitingDescriptor();

}  // namespace osd::link::rescue
