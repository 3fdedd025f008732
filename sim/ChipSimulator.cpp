/*
 * Turns received bytes into answers. Receive feeds each byte to the frame receiver, answers a
 * probe on the spot and hands a complete frame to TakeFrame, which counts it, runs its command on
 * the chip state, builds the reply and then lets the configured faults spoil it. Faults are looked
 * up by the command count, so the count goes up first.
 */
#include "sim/ChipSimulator.h"

#include <cstring>

#include "link/Frame.h"
#include "link/Protocol.h"
#include "sim/Commands.h"
#include "sim/Motion.h"

namespace osd::sim {

namespace {

constexpr uint8_t kHighestCode = link::kWriteMemory;
constexpr char kVersionText[] = "OSDSIM V1.00";
constexpr size_t kVersionReplyBytes = 32;
// Harmless to a receiver that hunts for 55 AA: none of them is 0x55.
constexpr uint8_t kNoise[] = {0x00, 0xFF, 0x13, 0xA5};

// Sums modulo 256 from index 2 up to the byte before the last: the two leading bytes and the
// checksum's own place stay out.
uint8_t Checksum(const std::vector<uint8_t>& frame) {
  uint8_t sum = 0;
  for (size_t i = 2; i + 1 < frame.size(); ++i) sum = static_cast<uint8_t>(sum + frame[i]);
  return sum;
}

// BuildFrame writes through a bare pointer, so the buffer gets its full size first; the checksum
// goes in last, once the bytes it sums are in place.
std::vector<uint8_t> AnswerFrame(uint8_t code, std::span<const uint8_t> payload) {
  std::vector<uint8_t> frame(payload.size() + link::frame::kOverhead);
  link::BuildFrame(frame.data(), code, payload);
  frame.back() = Checksum(frame);
  return frame;
}

std::vector<uint8_t> Acknowledgement(uint8_t code, bool accepted) {
  const uint8_t payload = accepted ? 1 : 0;
  return AnswerFrame(code, {&payload, 1});
}

}  // namespace

ChipSimulator::ChipSimulator(ChipConfig config) : config_(config) {
  state_.externalMemory = ChipMemory(config_.ExternalMemoryBytes());
  state_.internalMemory = ChipMemory(ChipConfig::kInternalMemoryBytes);
}

// Byte 0 holds the text's length, 12; the text follows without its terminator, and zeros fill the
// reply up to 32 bytes.
std::vector<uint8_t> ChipSimulator::VersionReply() {
  std::vector<uint8_t> reply(kVersionReplyBytes, 0);
  const size_t length = std::strlen(kVersionText);
  reply[0] = static_cast<uint8_t>(length);
  std::memcpy(reply.data() + 1, kVersionText, length);
  return reply;
}

std::vector<Answer> ChipSimulator::Receive(std::span<const uint8_t> bytes, int lineRate) {
  std::vector<Answer> answers;
  // The reset also drops a frame half received at the right rate, so later bytes cannot be joined
  // to it.
  if (lineRate > 0 && lineRate != config_.probeRate) {
    // At a foreign rate the chip hears only garbage.
    receiver_.Reset();
    return answers;
  }
  for (uint8_t b : bytes) {
    switch (receiver_.Take(b)) {
      case FrameReceiver::Event::Probe:
        // With the default capacity code 3 this is the single byte 0xA3. A probe touches neither
        // the command count nor the faults.
        answers.push_back(
            {{static_cast<uint8_t>(link::kProbeAnswer | (config_.capacityCode & 7))}, 1, 0, false, false});
        break;
      case FrameReceiver::Event::Frame:
        answers.push_back(TakeFrame(receiver_.frame()));
        break;
      default:
        break;
    }
  }
  return answers;
}

Answer ChipSimulator::TakeFrame(const std::vector<uint8_t>& frame) {
  state_.lastFrame = frame;
  if (config_.keepFrames) state_.frames.push_back(frame);
  // Refused commands take a number too.
  const int command = ++state_.commandCount;
  const uint8_t code = FrameReceiver::CodeOf(frame);
  const Payload payload(frame.data() + 4, frame.size() - link::frame::kOverhead);

  Answer answer;
  answer.requestBytes = static_cast<int>(frame.size());
  // The version code with any other payload length is not a version read and ends as a refusal
  // below.
  const bool versionRead = code == link::kReadVersion && payload.size() == 1;
  if (versionRead) {
    answer.bytes = VersionReply();
  } else {
    CommandResult result = CommandResult::Refused();
    // The fault is asked before the command runs, so a write it refuses leaves the memory as it
    // was.
    if (code != link::kReadVersion && code <= kHighestCode && !WriteRefusedByFault(code, payload))
      result = RunCommand(state_, config_, code, payload);
    answer.bytes = Acknowledgement(code, result.accepted);
    answer.workMs = result.workMs;
    if (result.screenChanged) ++screenVersion_;
  }
  // Only the reply is lost: the command has already acted on the chip.
  if (Faults::Hits(faults_.silentAt, command)) answer.bytes.clear();
  ApplyFaults(answer, code, !versionRead);
  answer.slow = Faults::Hits(faults_.slowAt, command);
  answer.hangUp = Faults::Hits(faults_.hangUpAfter, command);
  return answer;
}

// The order matters: the long answer rebuilds the frame and would undo the later faults, and the
// noise shifts every index, so it comes last. The version reply has no code or checksum to spoil
// and can only get noise.
void ChipSimulator::ApplyFaults(Answer& answer, uint8_t code, bool framed) const {
  const int command = state_.commandCount;
  if (answer.bytes.empty()) return;
  if (framed && Faults::Hits(faults_.longAnswerAt, command)) {
    const uint8_t payload[] = {answer.bytes[4], 0};
    answer.bytes = AnswerFrame(code, payload);
  }
  if (framed && Faults::Hits(faults_.wrongCodeAt, command)) {
    answer.bytes[2] = code == kHighestCode ? 0x01 : static_cast<uint8_t>(code + 1);
    // Summed again so that the code is the only thing wrong with the answer.
    answer.bytes.back() = Checksum(answer.bytes);
  }
  if (framed && Faults::Hits(faults_.badChecksumAt, command)) ++answer.bytes.back();
  if (Faults::Hits(faults_.noiseAt, command))
    answer.bytes.insert(answer.bytes.begin(), std::begin(kNoise), std::end(kNoise));
}

bool ChipSimulator::WriteRefusedByFault(uint8_t code, std::span<const uint8_t> payload) const {
  if (code != link::kWriteMemory || faults_.refuseWriteAt < 0 || payload.size() < 5) return false;
  // The address is three bytes, high byte first, after payload byte 0; the data starts at index 4.
  // A 20-byte payload for address 0x1000 covers 4096 up to 4111, and its end is 4112.
  const int64_t start = (payload[1] << 16) | (payload[2] << 8) | payload[3];
  const int64_t end = start + static_cast<int64_t>(payload.size()) - 4;
  return faults_.refuseWriteAt >= start && faults_.refuseWriteAt < end;
}

void ChipSimulator::AdvanceTo(ChipTime now) {
  if (AdvanceMotion(state_, now)) ++screenVersion_;
}

}  // namespace osd::sim
