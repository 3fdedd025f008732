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

}  // namespace osd::link::rescue
