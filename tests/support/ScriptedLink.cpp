/*
 * Plays a queue of bytes, silences and a hang-up to the code under test, and records what that
 * code opens, sets and writes. Reads consume the queue and move a simulated clock; writes are
 * recorded first and then passed to onWrite, which can queue the answer for the next read.
 */
#include "ScriptedLink.h"

#include <algorithm>

namespace {
constexpr int kEmptyReadMs = 100;
}

void ScriptedLink::Incoming(std::span<const uint8_t> bytes) {
  for (uint8_t b : bytes) script_.push_back({Event::Kind::Byte, b});
}

void ScriptedLink::Silence(int reads) {
  for (int i = 0; i < reads; ++i) script_.push_back({Event::Kind::Silence, 0});
}

void ScriptedLink::HangUp() { script_.push_back({Event::Kind::HangUp, 0}); }

bool ScriptedLink::OpenPort(const QString& name, int rate) {
  if (open_ || refuseOpen || rate <= 0) return false;
  // A new opening revives a lost line, but what is left of the script stays queued.
  lost = false;
  opened << QStringLiteral("%1@%2").arg(name).arg(rate);
  open_ = true;
  rate_ = rate;
  return true;
}

bool ScriptedLink::SetBaudRate(int rate) {
  if (!open_ || rate <= 0 || std::ranges::count(refusedRates, rate)) return false;
  rate_ = rate;
  rates.push_back(rate);
  return true;
}

void ScriptedLink::ClosePort() {
  if (!open_) return;
  open_ = false;
  ++closes;
}

// A silence ends the read that meets it, even one that already has bytes. With 1, 2, silence, 3
// queued, a read of 8 returns two bytes and uses up the silence, while a read of 2 stops before it
// and leaves the next read empty.
int ScriptedLink::PortRead(uint8_t* buffer, int n) {
  if (!open_ || lost) return 0;
  int got = 0;
  while (got < n && !lost) {
    if (!script_.empty()) {
      const Event e = script_.front();
      script_.pop_front();
      if (e.kind == Event::Kind::HangUp) lost = true;
      if (e.kind != Event::Kind::Byte) break;
      buffer[got++] = e.byte;
      continue;
    }
    const auto b = endless ? endless() : std::nullopt;
    if (!b) break;
    buffer[got++] = *b;
  }
  if (lost) return got;  // no time passes on a line that is gone
  if (got == 0) {
    ++emptyReads;
    clockMs_ += kEmptyReadMs;
  } else {
    bytesRead += got;
    clockMs_ += 1;  // about a byte's time on a fast line
  }
  return got;
}

int ScriptedLink::PortWrite(const uint8_t* buffer, int n) {
  if (!open_ || lost) return 0;
  // A limit of 0 hands over nothing, yet the write is still recorded as empty and onWrite still
  // runs.
  const int count = writeLimit < 0 ? n : std::min(n, writeLimit);
  written.insert(written.end(), buffer, buffer + count);
  writes.emplace_back(buffer, buffer + count);
  if (onWrite) onWrite(*this, std::span<const uint8_t>(buffer, count));
  return count;
}
