/*
 * Feeds command frames to the chip simulator and checks the answer bytes, the state left behind
 * and the flags that go with an answer. The table in Cases serves two tests, each of which runs
 * its rows on a new chip, so no row depends on another. The erase and fault tests do the opposite:
 * they send several commands to one chip, and the order of the steps matters. The receiver tests
 * work below whole commands, with split frames, noise, foreign rates and the single probe byte.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SimTestFrames.h"

using namespace osd::link;
using namespace osd::sim;

namespace {

using Bytes = std::vector<uint8_t>;

// Parentheses ask for n copies of b; braces would mean a list of two bytes.
Bytes Repeat(size_t n, uint8_t b) { return Bytes(n, b); }

struct CommandCase {
  std::string name;
  uint8_t code;
  Bytes payload;
  // 1 when the chip takes the command, 0 when it refuses it. A refusal is still a framed answer,
  // not silence.
  uint8_t ackPayload;
  // May be null for rows that check the answer alone.
  std::function<bool(const ChipState&)> changed;  // the state the command leaves
};

// The date area frame the tool sends with its start-up values.
const Bytes kDateArea = {0x00, 0x80, 0x90, 0x91, 0x22, 0x01, 0xA6, 0x00, 0x0A, 0x02, 0x36, 0x00, 0x2C, 0x00, 0x00,
                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x08, 'x',  'x',  '/',  'x',  'x',  '/',  'x',  'x',
                         0x00, 0x00, 0x00};
// Record 0 of code 01 is the control record, and 02 36 near its end is the right boundary, 566.
// Paragraph records start at 1, so record 3 fills paragraphs[2]; record 16 is refused.
const Bytes kBannerControl = {0x00, 0x80, 0x0F, 0x01, 0x03, 0x14, 0x00, 0x00, 0x0A, 0x02, 0x36, 0x0A, 0x00, 0x00, 0x00};

const std::vector<CommandCase>& Cases() {
  // Two-byte numbers come high byte first. The circle around (10, 10) with radius 10 must reach
  // (20, 10). The line of length 100 sets 200 points, so it is two across. The area fill ends at
  // 02 3F and 01 FF, which are 575 and 511 inclusive, hence 576 * 512 points. In the clock, year
  // byte 0F reads as 2015. The write without an erase is refused although the memory already reads
  // FF.
  static const std::vector<CommandCase> cases = {
      {"communication test", 0x01, {0x00}, 1, [](const ChipState& s) { return s.lastControl == 0; }},
      {"system control without payload", 0x01, {}, 0, nullptr},
      {"banner control record", 0x01, kBannerControl, 1,
       [](const ChipState& s) {
         return s.banner.controlled && s.banner.enabled && s.banner.paragraphCount == 15 && s.banner.attributes == 0x14 &&
                s.banner.left == 10 && s.banner.right == 566 && s.banner.bottomDistance == 10;
       }},
      {"banner paragraph", 0x01, {0x03, 0x02, 0xB5, 0xDA}, 1,
       [](const ChipState& s) { return s.banner.paragraphs[2] == Bytes{0xB5, 0xDA}; }},
      {"banner paragraph longer than its length byte", 0x01, {0x03, 0x02, 0xB5, 0xDA, 0x00}, 0,
       [](const ChipState& s) { return s.banner.paragraphs[2].empty(); }},
      {"banner record 16", 0x01, {0x10, 0x01, 0x41}, 0, nullptr},
      {"display parameters", 0x02, {0xC0, 0x11, 0x88}, 1,
       [](const ChipState& s) {
         // The offsets are packed two to a byte, a half byte each: 11 gives both row offsets 1,
         // and 88 gives column offset 8.
         return s.parameters.overlayEnabled && s.parameters.rowOffsetIn == 1 && s.parameters.rowOffsetEx == 1 &&
                s.parameters.columnOffsetIn == 8;
       }},
      {"display parameters too short", 0x02, {0xC0, 0x11}, 0, nullptr},
      {"date and time", 0x03, {0x0F, 0x0C, 0x1F, 0x17, 0x3B, 0x3A}, 1,
       [](const ChipState& s) { return s.clock.set && s.clock.fields == ClockFields{2015, 12, 31, 23, 59, 58}; }},
      {"date and time too long", 0x03, Repeat(7, 1), 0, [](const ChipState& s) { return !s.clock.set; }},
      {"date area", 0x04, kDateArea, 1,
       [](const ChipState& s) {
         // The left edge 01 A6 is 422 and the bottom 00 2C is 44. The byte 08 ahead of the text is
         // its length, so the three zeros after it must not end up in formatText.
         const InfoArea& a = s.infoAreas.at(0);
         return a.enabled && a.left == 422 && a.bottom == 44 && a.formatText == Bytes{'x', 'x', '/', 'x', 'x', '/', 'x', 'x'};
       }},
      {"another kind of area, any sane length", 0x04, Join({0x05}, Repeat(20, 0)), 1,
       [](const ChipState& s) { return s.infoAreas.count(5) == 1 && s.infoAreas.at(5).payload.size() == 21; }},
      {"area shorter than its header", 0x04, Repeat(12, 0), 0, [](const ChipState& s) { return s.infoAreas.empty(); }},
      {"circle", 0x05, {0x80, 0x00, 0x0A, 0x00, 0x0A, 0x0A}, 1,
       [](const ChipState& s) { return s.display.pixel(Plane::Foreground, 20, 10); }},
      {"circle too short", 0x05, {0x80, 0x00, 0x0A, 0x00, 0x0A}, 0, nullptr},
      {"animation control record", 0x06, {0x00, 0x80, 0x07, 0x00, 0x02, 0x00, 0x0A, 0x00, 0x0A, 0x20, 0x20}, 1,
       [](const ChipState& s) { return s.animation.controlled && s.animation.frameCount == 7 && s.animation.width == 32; }},
      {"animation frame record", 0x06, Join({0x02, 0x07}, Repeat(128, 0xFF)), 1,
       [](const ChipState& s) { return s.animation.frames[1].received && s.animation.frames[1].colorMode == 7; }},
      {"animation record 8", 0x06, {0x08, 0x00, 0xFF}, 0, nullptr},
      {"cursor without bitmap", 0x07, {0, 0, 0, 0, 0, 0, 0x0A, 0, 0x0A, 0, 0, 0, 0}, 1,
       [](const ChipState& s) { return !s.cursor.enabled && s.cursor.x == 10 && s.cursor.bitmap.width == 0; }},
      {"cursor with a 8x2 bitmap", 0x07, {0, 0x80, 3, 0, 0, 0, 1, 0, 2, 0, 8, 0, 2, 0x81, 0x18}, 1,
       [](const ChipState& s) { return s.cursor.enabled && s.cursor.colorMode == 3 && s.cursor.bitmap.pixel(7, 0); }},
      {"cursor bitmap one byte short", 0x07, {0, 0x80, 3, 0, 0, 0, 1, 0, 2, 0, 8, 0, 2, 0x81}, 0, nullptr},
      {"string", 0x08, {0xD0, 0x22, 0x00, 0x0A, 0x00, 0x0A, 0x02, 0x36, 0x01, 0xF6, 0x41, 0x42}, 1,
       [](const ChipState& s) { return s.display.CountSet(Plane::Foreground) > 0; }},
      {"string without text", 0x08, {0xD0, 0x22, 0x00, 0x0A, 0x00, 0x0A, 0x02, 0x36, 0x01, 0xF6}, 0, nullptr},
      {"picture", 0x09, {0x00, 0x00, 0x0A, 0x00, 0x0A, 0x08, 0x01, 0xFF}, 1,
       [](const ChipState& s) { return s.display.CountSet(Plane::Foreground) == 8; }},
      {"picture with a row missing", 0x09, {0x00, 0x00, 0x0A, 0x00, 0x0A, 0x08, 0x02, 0xFF}, 0, nullptr},
      {"area fill", 0x0A, {0x30, 0, 0, 0, 0, 0x02, 0x3F, 0x01, 0xFF}, 1,
       [](const ChipState& s) { return s.display.CountSet(Plane::Background) == 576 * 512; }},
      {"area with one coordinate short", 0x0A, {0x30, 0, 0, 0, 0, 0x02, 0x3F, 0x01}, 0, nullptr},
      {"line", 0x0B, {0x04, 0, 10, 0, 10, 0, 100}, 1,
       [](const ChipState& s) { return s.display.CountSet(Plane::Foreground) == 200; }},
      {"line too long a payload", 0x0B, {0x04, 0, 10, 0, 10, 0, 100, 0}, 0, nullptr},
      {"display memory", 0x0C, {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0x00}, 1,
       [](const ChipState& s) { return s.display.byteAt(Plane::Foreground, 0) == 0xFF; }},
      {"display memory without data", 0x0C, {0x00, 0x01, 0x00, 0x00, 0x00}, 0, nullptr},
      {"display memory with runs of no bytes", 0x0C, {0x00, 0x00, 0x00, 0x00, 0x00, 0xFF}, 0, nullptr},
      {"whole external erase", 0x0D, {0xC0, 0, 0, 0}, 1,
       [](const ChipState& s) { return s.externalMemory.erased(0) && s.externalMemory.erased((1 << 20) - 1); }},
      {"erase with an unknown selector", 0x0D, {0x40, 0, 0, 0}, 0, nullptr},
      {"write without erase", 0x0E, {0x80, 0, 0, 0, 0x12}, 0,
       [](const ChipState& s) { return s.externalMemory.at(0) == 0xFF; }},
      {"write of 241 bytes", 0x0E, Join({0x20, 0, 0, 0}, Repeat(241, 1)), 0, nullptr},
      {"code 0x0F", 0x0F, {0x00}, 0, nullptr},
      {"version read with two payload bytes", 0x00, {0xFF, 0xFF}, 0, nullptr},
  };
  return cases;
}

TEST(ChipSimulatorTest, EachCommandIsAcknowledgedAndChangesItsState) {
  for (const CommandCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    ChipSimulator chip({.keepFrames = true});
    EXPECT_EQ(Send(chip, c.code, c.payload), Acknowledgement(c.code, c.ackPayload));
    // An empty std::function tests false; calling it would throw.
    if (c.changed) {
      EXPECT_TRUE(c.changed(chip.state()));
    }
    // Refused commands are counted and kept as well, so these two checks hold for the whole table.
    EXPECT_EQ(chip.state().commandCount, 1);
    EXPECT_EQ(chip.state().frames.at(0), CommandFrame(c.code, c.payload));
  }
}

TEST(ChipSimulatorTest, FramesAreAlwaysCountedAndKeptOnlyWhenAsked) {
  for (const bool keep : {false, true}) {
    ChipSimulator chip({.keepFrames = keep});
    Send(chip, 0x01, {0x00});
    Send(chip, 0x0D, {0xC0, 0, 0, 0});
    EXPECT_EQ(chip.state().commandCount, 2);
    // The count and the last frame do not depend on keepFrames; only the list of frames does.
    EXPECT_EQ(chip.state().frames.size(), keep ? 2u : 0u);
    EXPECT_EQ(chip.state().lastFrame, CommandFrame(0x0D, {0xC0, 0, 0, 0}));  // for the live window
  }
}

TEST(ChipSimulatorTest, RefusedCommandsLeaveTheScreenAlone) {
  for (const CommandCase& c : Cases()) {
    // Keeps just the refused rows. A new chip starts with both planes blank, so a sum of 0 shows
    // that nothing was drawn before the refusal.
    if (c.ackPayload != 0) continue;
    SCOPED_TRACE(c.name);
    ChipSimulator chip;
    Send(chip, c.code, c.payload);
    EXPECT_EQ(chip.state().display.CountSet(Plane::Foreground) + chip.state().display.CountSet(Plane::Background), 0);
  }
}

TEST(ChipSimulatorTest, VersionReadGetsAnUnframedLengthPrefixedText) {
  ChipSimulator chip;
  // The checksum of this request is 00 because 00+01+FF is 100 in hex and only the low byte is
  // sent.
  const Bytes reply = Exchange(chip, {0x55, 0xAA, 0x00, 0x01, 0xFF, 0x00});
  ASSERT_GT(reply.size(), 20u);
  ASSERT_LT(reply.size(), 255u);
  // The reply has no 55 AA head. Its first byte is the length of the text, 12 for the expected
  // string, and more bytes follow the text, so the whole reply is longer than that length.
  const size_t length = reply[0];
  EXPECT_GT(length, 4u);
  EXPECT_LT(length, reply.size());
  EXPECT_EQ(std::string(reply.begin() + 1, reply.begin() + 1 + length), "OSDSIM V1.00");
}

TEST(ChipSimulatorTest, ProbeIsAnsweredWithTheCapacityOnlyAtTheChipsRate) {
  ChipSimulator chip({.probeRate = 115200, .capacityCode = 5});
  const uint8_t probe = 0x5A;
  // The probe is a lone byte outside any frame. At 9600 it gets no answer because this chip is set
  // to 115200.
  EXPECT_TRUE(chip.Receive({&probe, 1}, 9600).empty());
  const auto answers = chip.Receive({&probe, 1}, 115200);
  ASSERT_EQ(answers.size(), 1u);
  // The answer ends in the configured capacity code, 5. A probe is not counted as a command.
  EXPECT_EQ(answers[0].bytes, Bytes{0xA5});
  EXPECT_EQ(chip.state().commandCount, 0);
}

TEST(ChipSimulatorTest, FramesAtAForeignRateAreNotHeard) {
  ChipSimulator chip;
  const Bytes frame = CommandFrame(0x01, {0x00});
  EXPECT_TRUE(chip.Receive(frame, 19200).empty());
  // Half a frame at the wrong rate does not spoil the next one.
  chip.Receive(Bytes(frame.begin(), frame.begin() + 3), 19200);
  // Had the three bytes 55 AA 01 been kept, the 55 that starts this frame would be taken for a
  // payload length and the command would be lost.
  EXPECT_EQ(Exchange(chip, frame), Acknowledgement(0x01, 1));
}

TEST(ChipSimulatorTest, ReceiverSkipsNoiseAndDropsBadChecksums) {
  ChipSimulator chip;
  Bytes bad = CommandFrame(0x01, {0x00});
  // A frame with a wrong checksum gets no answer at all and is not counted, unlike a refused
  // command.
  ++bad.back();
  EXPECT_TRUE(Exchange(chip, bad).empty());
  EXPECT_EQ(chip.state().commandCount, 0);
  // The extra 55 bytes stand right before the real head, so after a 55 that is not followed by AA
  // the receiver must still accept the next 55 as a start.
  EXPECT_EQ(Exchange(chip, Join({0x00, 0x55, 0x55}, CommandFrame(0x01, {0x00}))), Acknowledgement(0x01, 1));
  // A frame split over several reads.
  const Bytes frame = CommandFrame(0x02, {0xC0, 0x88, 0x88});
  // The first four bytes end with the length, before any payload. The receiver has to keep them
  // until the next call completes the frame.
  EXPECT_TRUE(chip.Receive(Bytes(frame.begin(), frame.begin() + 4), 9600).empty());
  EXPECT_EQ(chip.Receive(Bytes(frame.begin() + 4, frame.end()), 9600).at(0).bytes, Acknowledgement(0x02, 1));
}

TEST(ChipSimulatorTest, LengthExtensionCarriesTheLongStringFrame) {
  ChipSimulator chip;
  Bytes payload = {0x92, 0x64, 0, 0, 0, 0, 0x02, 0x3F, 0x01, 0xDF};
  // 192 two-byte codes after the ten header bytes make a payload of 394, more than one length byte
  // can hold.
  for (int j = 0; j < 192; ++j) payload.insert(payload.end(), {0x81, static_cast<uint8_t>(0x40 + j)});
  const Bytes frame = CommandFrame(0x08, payload);
  ASSERT_EQ(frame.size(), 399u);
  // 394 is 256 + 138. The high part, 1, goes into the code byte as 20, which turns 08 into 28, and
  // the low part 8A stays in the length byte.
  EXPECT_EQ(frame[2], 0x28);
  EXPECT_EQ(frame.back(), 0x29);
  EXPECT_EQ(Exchange(chip, frame), Acknowledgement(0x08, 1));
  // Doubled 16-dot cells 4 points apart, 16 to a line, lines 38 points apart:
  // every code, the unassigned ones too, keeps its cell, so the twelfth and
  // last line is drawn.
  int lowest = -1;
  // Rows are scanned from the top, so the last assignment leaves the largest y that has a point.
  // It stays -1 if nothing was drawn.
  for (int y = 0; y < DisplayPlanes::kHeight; ++y)
    for (int x = 0; x < DisplayPlanes::kWidth; ++x)
      if (chip.state().display.pixel(Plane::Foreground, x, y)) lowest = y;
  // A cell is 32 points wide plus 4, and 576 / 36 gives 16 cells a line, so 192 codes fill 12
  // lines. The last one starts at 11 * 38 = 418 and ends before 450.
  EXPECT_GE(lowest, 11 * 38);
  EXPECT_LT(lowest, 11 * 38 + 32);
}

TEST(ChipSimulatorTest, EraseRulesDecideWhichWritesAreTaken) {
  struct Step {
    const char* what;
    uint8_t code;
    Bytes payload;
    uint8_t ack;
  };
  const Bytes data = Repeat(128, 0x42);
  // The order matters, since each write depends on the erases and writes before it. An erased byte
  // takes one write, so repeating the same bytes is refused until the next erase. The external
  // sector runs from 0FF000 to 0FFFFF, 4096 bytes. Inside the chip, the erase at 0 covers up to
  // 3FFF and the one at 14000 covers up to 33FFF, each leaving the other block as it was. A write
  // of 17 bytes at 0FFFF0 is refused because only 16 fit below 1 MB.
  const std::vector<Step> steps = {
      {"external sector erase at the text area", 0x0D, {0x00, 0x0F, 0xF0, 0x00}, 1},
      {"write inside the sector", 0x0E, Join({0x80, 0x0F, 0xF0, 0x00}, data), 1},
      {"the same bytes again", 0x0E, Join({0x80, 0x0F, 0xF0, 0x00}, data), 0},
      {"after the sector", 0x0E, Join({0x80, 0x10, 0x00, 0x00}, data), 0},
      {"last 128 bytes of the sector", 0x0E, Join({0x80, 0x0F, 0xFF, 0x80}, data), 1},
      {"whole erase", 0x0D, {0xC0, 0x00, 0x00, 0x00}, 1},
      {"the same bytes after it", 0x0E, Join({0x80, 0x0F, 0xF0, 0x00}, data), 1},
      {"past the end of 1 MB", 0x0E, Join({0x80, 0x0F, 0xFF, 0xF0}, Repeat(17, 1)), 0},
      {"sector erase beyond the end", 0x0D, {0x00, 0x1F, 0xF0, 0x00}, 0},
      {"internal write before its erase", 0x0E, Join({0x20, 0x00, 0x00, 0x00}, data), 0},
      {"program sector erase", 0x0D, {0x20, 0x00, 0x00, 0x00}, 1},
      {"last bytes of the program", 0x0E, Join({0x20, 0x00, 0x3F, 0xC0}, Repeat(64, 7)), 1},
      {"library start is another block", 0x0E, Join({0x20, 0x01, 0x40, 0x00}, data), 0},
      {"library block erase", 0x0D, {0x20, 0x01, 0x40, 0x00}, 1},
      {"last bytes of that block", 0x0E, Join({0x20, 0x03, 0x3F, 0xF0}, Repeat(16, 1)), 1},
      {"first bytes of the next block", 0x0E, Join({0x20, 0x03, 0x40, 0x00}, Repeat(16, 1)), 0},
      {"unknown write selector", 0x0E, Join({0x00, 0x03, 0x40, 0x00}, Repeat(16, 1)), 0},
  };
  // One chip for all the steps, because the rules are about what earlier steps left in its memory.
  ChipSimulator chip;
  for (const Step& step : steps) EXPECT_EQ(Send(chip, step.code, step.payload), Acknowledgement(step.code, step.ack)) << step.what;
  EXPECT_EQ(chip.state().externalMemory.at(0x0FF000), 0x42);
  EXPECT_EQ(chip.state().internalMemory.at(0x3FFF), 7);
}

TEST(ChipSimulatorTest, WithoutExternalMemoryItsCommandsAreRefused) {
  // Capacity code 0 stands for a chip without external memory, so the whole erase and the sector
  // erase are both refused.
  ChipSimulator chip({.capacityCode = 0});
  EXPECT_EQ(Send(chip, 0x0D, {0xC0, 0, 0, 0}), Acknowledgement(0x0D, 0));
  EXPECT_EQ(Send(chip, 0x0D, {0x00, 0, 0, 0}), Acknowledgement(0x0D, 0));
}

TEST(ChipSimulatorTest, WholeEraseWorkingTimeIsScaledFromTheChipsTable) {
  ChipSimulator chip({.capacityCode = 3, .eraseScale = 4});
  const auto answers = chip.Receive(CommandFrame(0x0D, {0xC0, 0, 0, 0}), 9600);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].workMs, 5000);  // 20 s for 1 MB, a quarter of it
  // The length of the request frame: head 2, code 1, length 1, payload 4 and checksum 1.
  EXPECT_EQ(answers[0].requestBytes, 9);
}

TEST(ChipSimulatorTest, FaultsShapeTheAnswerOfTheirCommand) {
  struct FaultCase {
    const char* name;
    Faults faults;
    Bytes second;  // the answer to the second communication test
  };
  const Bytes ack = Acknowledgement(0x01, 1);
  // Commands are counted from 1, so 2 hits the second one. The bad checksum is 04 where 01+01+01
  // gives 03. The 7-byte answer has a correct checksum, 01+02+01+00 = 04, and differs only in its
  // extra payload byte. The noise comes before an intact acknowledgement.
  const std::vector<FaultCase> cases = {
      {"no answer", {.silentAt = 2}, {}},
      {"bad checksum", {.badChecksumAt = 2}, {0x55, 0xAA, 0x01, 0x01, 0x01, 0x04}},
      {"wrong code", {.wrongCodeAt = 2}, Acknowledgement(0x02, 1)},
      {"7 bytes", {.longAnswerAt = 2}, {0x55, 0xAA, 0x01, 0x02, 0x01, 0x00, 0x04}},
      {"noise first", {.noiseAt = 2}, Join({0x00, 0xFF, 0x13, 0xA5}, ack)},
      {"every command", {.silentAt = Faults::kEvery}, {}},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChipSimulator chip;
    chip.SetFaults(c.faults);
    const Bytes first = Send(chip, 0x01, {0x00});
    EXPECT_EQ(first, c.faults.silentAt == Faults::kEvery ? Bytes{} : ack);
    EXPECT_EQ(Send(chip, 0x01, {0x00}), c.second);
    // The third answer must equal the first, so a fault tied to one command does not linger;
    // kEvery silences all three.
    EXPECT_EQ(Send(chip, 0x01, {0x00}), first);
  }
}

TEST(ChipSimulatorTest, FaultFlagsForTheLineAndTheRefusedAddress) {
  ChipSimulator chip;
  // Three independent settings on one chip: slowness is tied to a command number, the refusal to
  // an address, and hanging up to a count that the first answer has not yet reached.
  chip.SetFaults({.slowAt = 1, .refuseWriteAt = 0x100, .hangUpAfter = 2});
  // The whole erase comes first so that the later refusal at 100 is due to the fault and not to
  // memory that was never erased.
  const auto first = chip.Receive(CommandFrame(0x0D, {0xC0, 0, 0, 0}), 9600);
  EXPECT_TRUE(first.at(0).slow);
  EXPECT_FALSE(first.at(0).hangUp);
  EXPECT_EQ(Send(chip, 0x0E, Join({0x80, 0, 0, 0}, Repeat(128, 1))), Acknowledgement(0x0E, 1));
  const auto third = chip.Receive(CommandFrame(0x0E, Join({0x80, 0, 0x01, 0x00}, Repeat(128, 1))), 9600);
  EXPECT_EQ(third.at(0).bytes, Acknowledgement(0x0E, 0));
  // The refused write must leave its bytes untouched, not partly written.
  EXPECT_TRUE(chip.state().externalMemory.erased(0x100));
}

}  // namespace
