/*
 * Runs memory downloads against a scripted serial link and checks the erase and write frames sent,
 * the log lines and the result. The usual path builds a plan from content, has RunPlan open the
 * port and run it, then reads the frames back from what the link recorded. AnswerFrames has to be
 * installed before the run, because a link without it stays silent and the erase wait runs out.
 * The link keeps its record for its whole life, so most cases start with a fresh ScriptedBench.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "MemoryChip.h"
#include "memory/DownloadPlans.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::memory;

namespace {

// The view borrows the bytes, so the array must outlive whatever uses the span. The tests
// therefore keep their content in a named variable.
std::span<const uint8_t> Span(const QByteArray& bytes) {
  return {reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())};
}

// Writes and erases are split by frame code, which loses their order relative to each other. A
// test that cares about that order has to look at the link's own record.
struct Downloaded {
  MemoryDownloadResult result;
  std::vector<SentFrame> writes;
  std::vector<uint32_t> erases;
};

// MemoryDownload works on a port that is already open, so it is opened here first. The frames are
// collected after the run and include anything sent earlier on the same link.
Downloaded RunPlan(ScriptedBench& s, const MemoryDownloadPlan& plan) {
  s.link.OpenPort("COM1", 115200);
  const auto result = MemoryDownload(s.bench, plan);
  return {result, Writes(s.link), EraseAddressesSent(s.link)};
}

// Checks how content length turns into frames. Static program: 16384 bytes in blocks of 240 give
// 68 full blocks (16320 bytes) and a 69th of 64. External library: 4096 bytes in blocks of 128
// give 32, the last at 31 * 128 = 3968. An exact multiple must not add an empty frame, so 480
// bytes give just two.
TEST(MemoryDownload, PlansCutTheContentIntoAcknowledgedBlocks) {
  struct Case {
    const char* name;
    std::function<MemoryDownloadPlan(MemoryContent)> plan;
    int64_t length;
    size_t frames;
    uint32_t firstAddress;
    uint32_t lastAddress;
    int lastSize;
    std::vector<uint32_t> erases;
  };
  const auto external = [](MemoryContent c) { return ExternalFontPlan(1, c); };
  const auto area2 = [](MemoryContent c) { return FileDownloadPlan(0x1FF000, c); };
  const Case cases[] = {
      {"external library of 4096", external, 4096, 32, 0, 3968, 128, {0}},
      {"static program", StaticProgramPlan, 16384, 69, 0, 68 * 240, 64, {0}},
      {"internal, exact multiple of the block", InternalFontPlan, 480, 2, 0x014000, 0x0140F0, 240, {0x014000}},
      {"internal, one byte into a second erase", InternalFontPlan, 131073, 547, 0x014000, 0x014000 + 546 * 240, 33,
       {0x014000, 0x034000}},
      {"text area 2", area2, 4096, 32, 0x1FF000, 0x1FFF80, 128, {0x1FF000}},
      {"one byte", area2, 1, 1, 0x1FF000, 0x1FF000, 1, {0x1FF000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedBench s;
    AnswerFrames(s.link);
    const QByteArray content = Pattern(c.length);
    const Downloaded d = RunPlan(s, c.plan(MemoryContent::FromBytes(Span(content))));
    EXPECT_EQ(d.result, MemoryDownloadResult::Done);
    // Must stop the test on failure, since front() and back() below need at least one write.
    ASSERT_EQ(d.writes.size(), c.frames);
    EXPECT_EQ(d.writes.front().address, c.firstAddress);
    EXPECT_EQ(d.writes.back().address, c.lastAddress);
    EXPECT_EQ(d.writes.back().dataSize, c.lastSize);
    EXPECT_EQ(d.erases, c.erases);
    EXPECT_EQ(WrittenData(s.link), content);
    // Every erase comes before the first write.
    EXPECT_EQ(s.link.writes.front()[2], 0x0D);
  }
}

// Internal erase regions are 0x20000 (131072) bytes apart, counted from 0x014000. A region is
// erased as soon as one byte falls into it: 131072 bytes need one erase, 131073 need two, and
// 917440, which is 64 short of seven regions, needs seven.
TEST(MemoryDownload, InternalLibraryErasesEveryStartedRegion) {
  const struct {
    int64_t length;
    std::vector<uint32_t> erases;
  } cases[] = {
      {131072, {0x014000}},
      {131073, {0x014000, 0x034000}},
      {917440, {0x014000, 0x034000, 0x054000, 0x074000, 0x094000, 0x0B4000, 0x0D4000}},
  };
  for (const auto& c : cases) {
    // Only the length is set, because the erase addresses follow from it without reading content
    // or using a link.
    MemoryContent content;
    content.length = c.length;
    EXPECT_EQ(EraseAddresses(InternalFontPlan(content)), c.erases) << c.length;
  }
}

// After 55 AA come the code, a length, the selector, three address bytes, the data and a checksum.
// The length counts selector, address and data: 4 for an erase, 4 + 3 = 7 for the write here. The
// checksum is the low byte of the sum from the code onwards: 0D + 04 + 00 + 1F + E0 + 00 = 0x110,
// sent as 10.
TEST(MemoryDownload, FramesCarrySelectorAndAddressHighByteFirst) {
  ScriptedBench s;
  AnswerFrames(s.link);
  const QByteArray content("\x11\x22\x33", 3);
  RunPlan(s, FileDownloadPlan(0x1FE000, MemoryContent::FromBytes(Span(content))));
  ASSERT_EQ(s.link.writes.size(), 2u);
  EXPECT_EQ(s.link.writes[0], (std::vector<uint8_t>{0x55, 0xAA, 0x0D, 0x04, 0x00, 0x1F, 0xE0, 0x00, 0x10}));
  EXPECT_EQ(s.link.writes[1], (std::vector<uint8_t>{0x55, 0xAA, 0x0E, 0x07, 0x80, 0x1F, 0xE0, 0x00, 0x11, 0x22, 0x33,
                                                    0xFA}));

  ScriptedBench e;
  AnswerFrames(e.link);
  RunPlan(e, ExternalFontPlan(3, MemoryContent::FromBytes(Span(content))));
  EXPECT_EQ(e.link.writes[0], (std::vector<uint8_t>{0x55, 0xAA, 0x0D, 0x04, 0xC0, 0x00, 0x00, 0x00, 0xD1}));
  // An external library erases and writes with different selectors, while the internal library
  // below uses 0x20 for both.
  EXPECT_EQ(e.link.writes[1][4], 0x80);

  ScriptedBench i;
  AnswerFrames(i.link);
  RunPlan(i, InternalFontPlan(MemoryContent::FromBytes(Span(content))));
  EXPECT_EQ(i.link.writes[0][4], 0x20);
  EXPECT_EQ(i.link.writes[1][4], 0x20);
}

// MemoryDownload neither logs a final success line nor closes the port; both are left to its
// caller. The internal plan also leaves out the line saying that the erase succeeded.
TEST(MemoryDownload, SuccessLogsOnlyTextLines) {
  const QByteArray content = Pattern(300);
  ScriptedBench s;
  AnswerFrames(s.link);
  EXPECT_EQ(RunPlan(s, StaticProgramPlan(MemoryContent::FromBytes(Span(content)))).result, MemoryDownloadResult::Done);
  EXPECT_EQ(s.sinks.lines, (QStringList{"【下载静态命令】", "正在擦除存储器...", "擦除存储器成功", "正在写入存储器..."}));
  EXPECT_TRUE(s.sinks.statuses.isEmpty());
  EXPECT_TRUE(s.link.IsOpen());

  ScriptedBench i;
  AnswerFrames(i.link);
  RunPlan(i, InternalFontPlan(MemoryContent::FromBytes(Span(content))));
  EXPECT_EQ(i.sinks.lines, (QStringList{"【内部字库下载命令】", "正在擦除存储器...", "正在写入存储器..."}));
  EXPECT_EQ(i.desktop.pendingEvents, 1);  // after the one erase
}

TEST(MemoryDownload, TheFirstRefusalStopsTheRunAndNamesEraseOrWrite) {
  struct Case {
    const char* name;
    int refuseAt;  // frame index, the erase is 0
    Refusal refusal;
    MemoryDownloadResult result;
    QString failureLine;
  };
  const Case cases[] = {
      {"erase acknowledged with 0", 0, Refusal::PayloadZero, MemoryDownloadResult::EraseRefused, "擦除存储器失败"},
      {"erase answered for another code", 0, Refusal::OtherCode, MemoryDownloadResult::EraseRefused, "擦除存储器失败"},
      {"erase unanswered", 0, Refusal::Silence, MemoryDownloadResult::EraseRefused, "擦除存储器失败"},
      {"first block acknowledged with 0", 1, Refusal::PayloadZero, MemoryDownloadResult::WriteRefused,
       "写入存储器失败"},
      {"third block for another code", 3, Refusal::OtherCode, MemoryDownloadResult::WriteRefused, "写入存储器失败"},
      {"last block unanswered", 4, Refusal::Silence, MemoryDownloadResult::WriteRefused, "写入存储器失败"},
  };
  // Four full blocks, so the erase is frame 0 and the writes are frames 1 to 4. That makes
  // refuseAt 4 the last block.
  const QByteArray content = Pattern(4 * 128);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedBench s;
    AnswerFrames(s.link, c.refuseAt, c.refusal);
    EXPECT_EQ(RunPlan(s, ExternalFontPlan(1, MemoryContent::FromBytes(Span(content)))).result, c.result);
    EXPECT_EQ(s.link.writes.size(), static_cast<size_t>(c.refuseAt + 1));  // nothing after the refused frame
    EXPECT_EQ(s.sinks.lines.mid(s.sinks.lines.size() - 2), (QStringList{c.failureLine, ""}));
    // The erase success line may appear only if the erase itself was accepted, that is, when the
    // refused frame is a write.
    EXPECT_EQ(s.sinks.lines.contains("擦除存储器成功"), c.refuseAt > 0);
  }
}

// An erase frame is 9 bytes long, so a limit of 8 cuts it short even though the chip would
// acknowledge it.
TEST(MemoryDownload, AShortWriteIsARefusal) {
  ScriptedBench s;
  AnswerFrames(s.link);
  s.link.writeLimit = 8;
  const QByteArray content = Pattern(10);
  EXPECT_EQ(RunPlan(s, ExternalFontPlan(1, MemoryContent::FromBytes(Span(content)))).result,
            MemoryDownloadResult::EraseRefused);
  // Lets the 9-byte erase through but cuts the write frame, which is 4 + 4 + 10 + 1 = 19 bytes
  // long. The second run calls MemoryDownload directly, without opening the port again.
  s.link.writeLimit = 12;
  s.sinks.lines.clear();
  EXPECT_EQ(MemoryDownload(s.bench, ExternalFontPlan(1, MemoryContent::FromBytes(Span(content)))),
            MemoryDownloadResult::WriteRefused);
  EXPECT_EQ(s.sinks.lines.last(2), (QStringList{"写入存储器失败", ""}));
}

TEST(MemoryDownload, AcknowledgementWaitsFollowThePlan) {
  // A silent chip costs the first-byte wait in 100 ms reads.
  struct Case {
    const char* name;
    MemoryDownloadPlan plan;
    int emptyReads;
  };
  const QByteArray content = Pattern(10);
  const auto bytes = MemoryContent::FromBytes(Span(content));
  const Case cases[] = {
      {"external 256K erase", ExternalFontPlan(1, bytes), 100},
      {"external 16M erase", ExternalFontPlan(7, bytes), 1000},
      {"internal library erase", InternalFontPlan(bytes), 50},
      {"static program erase", StaticProgramPlan(bytes), 50},
      {"file erase", FileDownloadPlan(0, bytes), 10},
  };
  // No answers are installed, so the run ends at the erase and the count is the wait for that
  // single frame: 100 reads are 10 s, 1000 are 100 s.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedBench s;
    RunPlan(s, c.plan);
    EXPECT_EQ(s.link.emptyReads, c.emptyReads);
  }
  ScriptedBench s;
  // The erase is answered and the first write is not, so the reads counted belong to the write,
  // even though this plan allows its erase 1000 of them.
  AnswerFrames(s.link, 1, Refusal::Silence);
  RunPlan(s, ExternalFontPlan(7, bytes));
  EXPECT_EQ(s.link.emptyReads, 10);  // every write waits 1 s
}

TEST(MemoryDownload, ReadsAFileFromItsStartAndReportsProgress) {
  QByteArray content = Pattern(300);
  QBuffer file(&content);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Moves the position away from the start, so the content comparison fails if the download reads
  // on from where the file happens to stand.
  file.seek(17);
  ScriptedBench s;
  AnswerFrames(s.link);
  MemoryDownloadPlan plan = ExternalFontPlan(1, MemoryContent::FromFile(file, content.size()));
  std::vector<std::pair<int64_t, int>> progress;
  // The callback gets the total sent so far and the size of the block just sent, which is 44 for
  // the last one, as 300 - 256 = 44.
  plan.progress = [&](int64_t done, int block) { progress.emplace_back(done, block); };
  EXPECT_EQ(RunPlan(s, plan).result, MemoryDownloadResult::Done);
  EXPECT_EQ(WrittenData(s.link), content);
  EXPECT_EQ(progress, (std::vector<std::pair<int64_t, int>>{{128, 128}, {256, 128}, {300, 44}}));
}

// The plan promises 300 bytes but the file holds 200. The first block of 128 is complete; the
// second finds only 72 bytes and must not be sent, so one write is expected.
TEST(MemoryDownload, AFileEndingEarlyStopsBeforeSendingStaleBytes) {
  QByteArray content = Pattern(200);
  QBuffer file(&content);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  ScriptedBench s;
  AnswerFrames(s.link);
  EXPECT_EQ(RunPlan(s, ExternalFontPlan(1, MemoryContent::FromFile(file, 300))).result, MemoryDownloadResult::ContentEnded);
  EXPECT_EQ(Writes(s.link).size(), 1u);
  EXPECT_EQ(s.sinks.lines.last(2), (QStringList{"读取文件失败：文件在下载过程中变短或无法读取", ""}));
}

}  // namespace
