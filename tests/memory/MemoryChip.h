#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Acknowledgement.h"
#include "RecordingSinks.h"

// Plays the chip's side of memory downloads on a scripted link: every frame
// is acknowledged (55 AA code 01 01 sum) unless it is the one chosen to be
// refused.
enum class Refusal { None, PayloadZero, OtherCode, Silence };

struct SentFrame {
  uint8_t code = 0;
  uint8_t selector = 0;
  uint32_t address = 0;
  int dataSize = 0;
};

// Answers every frame; frame number refuseAt (0-based, erases included) gets
// the refusal instead.
inline void AnswerFrames(ScriptedLink& link, int refuseAt = -1, Refusal refusal = Refusal::None) {
  auto count = std::make_shared<int>(0);
  link.onWrite = [=](ScriptedLink& l, std::span<const uint8_t> w) {
    const uint8_t code = w[2] & 0x1F;
    if ((*count)++ != refuseAt) return Acknowledge(l, code, 1);
    switch (refusal) {
      case Refusal::None:
        return Acknowledge(l, code, 1);
      case Refusal::PayloadZero:
        return Acknowledge(l, code, 0);
      case Refusal::OtherCode:
        return Acknowledge(l, code == 0x0E ? 0x0D : 0x0E, 1);
      case Refusal::Silence:
        return;
    }
  };
}

inline std::vector<SentFrame> SentFrames(const ScriptedLink& link) {
  std::vector<SentFrame> frames;
  for (const auto& w : link.writes) {
    frames.push_back({w[2], w[4], static_cast<uint32_t>(w[5] << 16 | w[6] << 8 | w[7]), w[3] - 4});
  }
  return frames;
}

inline std::vector<SentFrame> Writes(const ScriptedLink& link) {
  std::vector<SentFrame> writes;
  for (const SentFrame& f : SentFrames(link))
    if (f.code == 0x0E) writes.push_back(f);
  return writes;
}

inline std::vector<uint32_t> EraseAddressesSent(const ScriptedLink& link) {
  std::vector<uint32_t> addresses;
  for (const SentFrame& f : SentFrames(link))
    if (f.code == 0x0D) addresses.push_back(f.address);
  return addresses;
}

// The data bytes of every write frame, in order.
inline QByteArray WrittenData(const ScriptedLink& link) {
  QByteArray data;
  for (const auto& w : link.writes)
    if (w[2] == 0x0E) data.append(reinterpret_cast<const char*>(w.data() + 8), w[3] - 4);
  return data;
}

// Counting bytes, so a shifted or repeated block shows.
inline QByteArray Pattern(int64_t length, int seed = 0) {
  QByteArray bytes(static_cast<qsizetype>(length), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + i / 251 + seed) & 0xFF);
  return bytes;
}
