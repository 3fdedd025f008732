/*
 * Checks how frames are built, sent and received, against a scripted line that plays back bytes,
 * silence and hang-ups in place of a port. A frame is 0x55 0xAA, a code, a length, the payload and
 * a one-byte sum over code, length and payload, so it is 5 bytes longer than its payload. Framed
 * makes frames without the code under test, and Concat joins them with noise into one script.
 * Waiting is checked by counting the line's empty reads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ScriptedLink.h"
#include "link/Frame.h"
#include "link/FrameBuffer.h"

using namespace osd::link;

namespace {

// The payload must not exceed 255 bytes, since the length is a single byte here and no extension
// is made. The sum wraps modulo 256; code 0x02 with payload {0x01} gives 0x02 + 0x01 + 0x01 =
// 0x04.
std::vector<uint8_t> Framed(uint8_t code, std::vector<uint8_t> payload) {
  std::vector<uint8_t> f{0x55, 0xAA, code, static_cast<uint8_t>(payload.size())};
  uint8_t sum = code + static_cast<uint8_t>(payload.size());
  for (uint8_t b : payload) {
    f.push_back(b);
    sum += b;
  }
  f.push_back(sum);
  return f;
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { link.OpenPort("COM1", 9600); }
  ScriptedLink link;
  std::unique_ptr<FrameBuffer> buffer = std::make_unique<FrameBuffer>();
};

TEST_F(FrameTest, WriteFrameStoresAndSendsTheChecksum) {
  struct Case {
    std::vector<uint8_t> head;  // without checksum
    // In the last row 0x02 + 0x03 + 0xFF + 0xFF + 0x03 is 0x206, of which 0x06 stays.
    uint8_t checksum;
  };
  const Case cases[] = {
      {{0x55, 0xAA, 0x01, 0x01, 0x00}, 0x02},  // communication test
      {{0x55, 0xAA, 0x0D, 0x00}, 0x0D},        // N = 0: the code itself
      {{0x55, 0xAA, 0x02, 0x03, 0xFF, 0xFF, 0x03}, 0x06},  // wraps modulo 256
  };
  for (const Case& c : cases) {
    std::copy(c.head.begin(), c.head.end(), buffer->data());
    link.written.clear();
    // The length counts the checksum's byte, which the copied head leaves unfilled; WriteFrame has
    // to put it at length - 1.
    const int length = static_cast<int>(c.head.size()) + 1;
    ASSERT_TRUE(WriteFrame(link, buffer->data(), length));
    EXPECT_EQ((*buffer)[length - 1], c.checksum);
    ASSERT_EQ(link.written.size(), static_cast<size_t>(length));
    EXPECT_EQ(link.written.back(), c.checksum);
  }
}

TEST_F(FrameTest, WriteFrameFailsOnShortWriteAndWithNoPort) {
  const int length = BuildFrame(buffer->data(), 0x01, std::vector<uint8_t>{0});
  link.writeLimit = 3;
  EXPECT_FALSE(WriteFrame(link, buffer->data(), length));
  ScriptedLink closed;
  EXPECT_FALSE(WriteFrame(closed, buffer->data(), length));
  EXPECT_TRUE(closed.written.empty());
}

TEST_F(FrameTest, BuildFrameUsesTheLengthExtensionAbove255) {
  // 394 is 0x18A: the low byte 0x8A goes into the length, and the 1 above it into the code byte
  // from bit 5 up, 0x08 + 0x20 = 0x28. Three bits are free there, so 2048 no longer fits and
  // BuildFrame returns 0.
  std::vector<uint8_t> payload(394, 0x20);
  EXPECT_EQ(BuildFrame(buffer->data(), 0x08, payload), 399);
  EXPECT_EQ((*buffer)[2], 0x28);
  EXPECT_EQ((*buffer)[3], 0x8A);
  EXPECT_EQ(BuildFrame(buffer->data(), 0x08, std::vector<uint8_t>(2048)), 0);
}

struct ReadCase {
  const char* name;
  std::function<void(ScriptedLink&)> script;  // then silence for ever
  int expectedLength;
  // Empty reads measure the wait in steps of 100 ms: 1000 ms before the first byte allows 10, 500
  // ms inside a frame allows 5.
  int expectedEmptyReads;
};

TEST_F(FrameTest, ReadFrameCases) {
  const auto ack = Framed(0x02, {0x01});
  std::vector<uint8_t> full(255);
  // The factor 7 gives 255 different values, with 0x55 (i = 195) and 0xAA (i = 134) among them, so
  // header bytes inside a payload must not disturb the reader.
  for (int i = 0; i < 255; ++i) full[i] = static_cast<uint8_t>(i * 7);
  const auto bytes = [](std::vector<uint8_t> b) { return [b](ScriptedLink& l) { l.Incoming(b); }; };
  const ReadCase cases[] = {
      {"N = 0 frame", bytes(Framed(0x0A, {})), 5, 0},
      {"260-byte frame", bytes(Framed(0x08, full)), 260, 0},
      {"leading noise skipped", bytes(Concat({{0x00, 0x13, 0xAA, 0x55, 0x00}, ack})), 6, 0},
      {"stray 55 loses the frame", bytes(Concat({{0x55}, ack})), 0, 10},
      {"code 0x10 restarts", bytes(Concat({{0x55, 0xAA, 0x10, 0x01, 0x00, 0x11}, ack})), 6, 0},
      {"bad checksum then good frame", bytes(Concat({{0x55, 0xAA, 0x02, 0x01, 0x01, 0x04}, ack})), 6, 0},
      {"silence: 10 empty reads", bytes({}), 0, 10},
      {"stall after third byte: 5 more reads", bytes({0x55, 0xAA, 0x02}), 0, 5},
      {"gap of 4 reads inside a frame",
       [](ScriptedLink& l) {
         l.Incoming({0x55, 0xAA, 0x02});
         l.Silence(4);
         l.Incoming({0x01, 0x01, 0x04});
       },
       6, 4},
      {"a lost line ends the wait at once",
       [](ScriptedLink& l) {
         // These 3 empty reads are the whole count: after the hang-up none of the 5 allowed inside
         // a frame may be spent.
         l.Silence(3);
         l.Incoming({0x55, 0xAA, 0x02});
         l.HangUp();
       },
       0, 3},
      {"9 silent reads before the first byte",
       [&ack](ScriptedLink& l) {
         l.Silence(9);
         l.Incoming(ack);
       },
       6, 9},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedLink l;
    l.OpenPort("COM1", 9600);
    c.script(l);
    EXPECT_EQ(ReadFrame(l, buffer->data(), 1000, 500), c.expectedLength);
    EXPECT_EQ(l.emptyReads, c.expectedEmptyReads);
  }
}

TEST_F(FrameTest, ReadFrameKeepsTheReplyAtOffsetZero) {
  // A reader that kept the two noise bytes would leave the header at offset 2.
  link.Incoming(Concat({{0x01, 0x02}, Framed(0x0E, {0x01})}));
  ASSERT_EQ(ReadFrame(link, buffer->data(), 1000, 500), 6);
  const std::vector<uint8_t> expected = Framed(0x0E, {0x01});
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), buffer->data()));
}

// 101 gives 200 / 100 = 2, and 0 gives 99 / 100 = 0, raised to 1. No byte ever comes, so the
// second wait of 500 plays no part.
TEST_F(FrameTest, ReadFrameWaitCountsRoundUpAndNeverDropBelowOne) {
  // (wait + 99) / 100, at least 1.
  for (const auto& [first, reads] : std::vector<std::pair<int, int>>{{5000, 50}, {1, 1}, {0, 1}, {-300, 1}, {101, 2}}) {
    ScriptedLink l;
    l.OpenPort("COM1", 9600);
    EXPECT_EQ(ReadFrame(l, buffer->data(), first, 500), 0);
    EXPECT_EQ(l.emptyReads, reads) << first;
  }
}

TEST_F(FrameTest, ReadFrameEndsOnAnEndlessStreamOfGarbage) {
  uint8_t next = 0;
  // The bytes count up and wrap, so 0x55 is followed by 0x56 and no header completes. The line is
  // never silent either, so counting empty reads could not end this read.
  link.endless = [&next]() -> std::optional<uint8_t> { return next++ == 0x55 ? 0x56 : next; };
  EXPECT_EQ(ReadFrame(link, buffer->data(), 1000, 500), 0);
  // Bounded by the line's own clock, a millisecond a byte here.
  EXPECT_LE(link.bytesRead, (1000 + frame::kNoiseBoundMs) + 300);
}

TEST_F(FrameTest, ReadFrameAcceptsAValidReplyAfterShortNoise) {
  std::vector<uint8_t> noise(2000, 0x00);
  link.Incoming(Concat({noise, Framed(0x03, {0x01})}));
  EXPECT_EQ(ReadFrame(link, buffer->data(), 1000, 500), 6);
}

TEST_F(FrameTest, ReadFrameWithNoOpenPortReturnsAtOnce) {
  ScriptedLink closed;
  // A whole frame is waiting, so the 0 below comes from the closed port and not from a lack of
  // bytes.
  closed.Incoming(Framed(0x01, {0x01}));
  EXPECT_EQ(ReadFrame(closed, buffer->data(), 1000, 500), 0);
  EXPECT_EQ(closed.emptyReads, 0);
}

}  // namespace
