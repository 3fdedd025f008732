#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "sim/ChipConfig.h"
#include "sim/ChipState.h"
#include "sim/Faults.h"
#include "sim/FrameReceiver.h"

namespace osd::sim {

// What the chip sends back for one request, with what the line and the chip
// need to deliver it.
struct Answer {
  std::vector<uint8_t> bytes;  // empty: no answer
  int requestBytes = 0;        // length of the probe or frame that caused it
  int workMs = 0;              // the chip's own working time
  bool slow = false;           // fault: arrives after the tool stopped waiting
  bool hangUp = false;         // fault: the line closes once this is sent
};

// The chip, bytes in and bytes out, with no input or output of its own.
//
// It listens only at its configured line rate: bytes that arrive at another
// rate are noise to it and answered by nothing. It answers the probe byte
// 0x5A between frames with 0xA0 + its memory capacity code, the version read
// (code 0x00) with an unframed length-prefixed text, and every other frame
// with a 6-byte acknowledgement echoing the code, payload 1 when it took the
// command and 0 when it refused it (a payload of the wrong shape, a memory
// write that is out of range or over bytes not erased). Frames with a wrong
// checksum are dropped unanswered.
class ChipSimulator {
 public:
  explicit ChipSimulator(ChipConfig config = {});

  // Takes bytes that arrived at lineRate (0 or less: unknown, taken as
  // right) and returns the answers they caused, in order.
  std::vector<Answer> Receive(std::span<const uint8_t> bytes, int lineRate);
  // The line went quiet: a half-received frame is dropped.
  void LineIdle() { receiver_.Reset(); }

  void SetFaults(const Faults& faults) { faults_ = faults; }
  const Faults& faults() const { return faults_; }
  const ChipConfig& config() const { return config_; }
  const ChipState& state() const { return state_; }

  // Brings what moves on the screen (sim/Motion.h) to `now`; what arrives
  // afterwards is taken at that time. Time never goes back.
  void AdvanceTo(ChipTime now);
  // Goes up whenever the screen may have changed: by a command or by what moves.
  uint64_t screenVersion() const { return screenVersion_; }

  // The unframed answer to the version read.
  static std::vector<uint8_t> VersionReply();

 private:
  Answer TakeFrame(const std::vector<uint8_t>& frame);
  void ApplyFaults(Answer& answer, uint8_t code, bool framed) const;
  bool WriteRefusedByFault(uint8_t code, std::span<const uint8_t> payload) const;

  ChipConfig config_;
  Faults faults_;
  ChipState state_;
  FrameReceiver receiver_;
  uint64_t screenVersion_ = 0;
};

}  // namespace osd::sim
