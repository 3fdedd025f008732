/*
 * Searches for a chip over scripted ports and rates and checks which port, rate and capacity code
 * come back, and what the user is told. Board decides whether a port opens and answers the probe
 * byte by port name and current rate; SearchBench wires it to recording sinks and a scripted
 * desktop. A search opens a port once, steps through the rates on the open link, and closes the
 * port before it goes on. Because Board keeps its answers and refusals between searches, some
 * tests run a second search on the same bench after changing them.
 */
#include <gtest/gtest.h>

#include <map>

#include "RecordingSinks.h"
#include "chip/DeviceSearch.h"
#include "command/PortMessages.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::chip;

namespace {

const QString kFound = "搜索成功：产品型号、串口号和通信速率已自动匹配";
const QString kNotFound = "搜索失败：请检查产品是否正确连接到计算机串口";
// The order matters: results are indexes into this list, and the tests expect lower rates to be
// tried first.
const QStringList kRates{"9600", "19200", "38400", "57600", "115200", "230400", "345600", "460800"};

QStringList AllPorts() {
  QStringList ports;
  for (int n = 1; n <= 16; ++n) ports << QStringLiteral("COM%1").arg(n);
  return ports;
}

// Ports that exist, and a chip that answers the probe on some of them at
// some rates.
class Board : public ScriptedLink {
 public:
  QStringList present = AllPorts();
  std::map<std::pair<QString, int>, uint8_t> answers;
  // Starts true and is and-ed with the busy state on each write, so a single probe sent while the
  // desktop is not busy turns it false for good.
  bool probedWhileBusy = true;
  const ScriptedDesktop* desktop = nullptr;

  Board() {
    // The lambda captures this, so a Board must stay where it was built; a copy would carry a
    // handler that still points at the first one.
    onWrite = [this](ScriptedLink&, std::span<const uint8_t> bytes) {
      probedWhileBusy = probedWhileBusy && desktop && desktop->busy;
      // The lookup uses the rate at the moment of the write, so the chip stays silent until the
      // search has switched to exactly its rate.
      const auto answer = answers.find({current_, rate()});
      if (bytes.size() == 1 && bytes[0] == 0x5A && answer != answers.end()) Incoming({answer->second});
    };
  }
  // Ports that are there but refuse to open, and why.
  std::map<QString, OpenFailure> refusals;

  bool OpenPort(const QString& name, int rate) override {
    // The reason is set afresh on each attempt, so a refusal from an earlier port cannot be
    // reported for a later one. Absent and refused ports return before the base class is called.
    failure_ = {OpenFailure::Reason::NoSuchDevice};
    if (!present.contains(name)) return false;
    if (refusals.count(name)) {
      failure_ = refusals.at(name);
      return false;
    }
    failure_ = {};
    if (!ScriptedLink::OpenPort(name, rate)) return false;
    current_ = name;
    return true;
  }
  OpenFailure LastOpenFailure() const override { return failure_; }

 private:
  QString current_;
  OpenFailure failure_;
};

struct SearchBench {
  Board board;
  FrameBuffer frames;
  RecordingSinks sinks;
  ScriptedDesktop desktop;
  // Members are initialised in the order of their declaration, so the bench has to come after the
  // parts it is built from. The one RecordingSinks object fills two of its places.
  Bench bench{board, frames, sinks, sinks, desktop, QStringLiteral("COM1"), 9600};

  SearchBench() { board.desktop = &desktop; }
  std::optional<FoundDevice> Search() { return SearchDevice(bench, AllPorts(), kRates); }
};

TEST(DeviceSearch, FindsTheChipOnCom3At115200) {
  SearchBench s;
  // The probe answer A3 carries the capacity in its low three bits: A3 is 1010 0011, which gives
  // 3.
  s.board.answers[{"COM3", 115200}] = 0xA3;
  const auto found = s.Search();
  ASSERT_TRUE(found);
  EXPECT_EQ(AllPorts()[found->portIndex], "COM3");
  EXPECT_EQ(kRates[found->rateIndex], "115200");
  EXPECT_EQ(found->capacityCode, 3);  // "外部1M字节"
  // Each port is opened only once, at the first rate; the later rates appear in board.rates
  // instead. 115200 is the fifth rate, so the search ends after five entries on COM3.
  EXPECT_EQ(s.board.opened, (QStringList{"COM1@9600", "COM2@9600", "COM3@9600"}));
  EXPECT_EQ(std::vector<int>(s.board.rates.end() - 5, s.board.rates.end()),
            (std::vector<int>{9600, 19200, 38400, 57600, 115200}));
  EXPECT_EQ(s.board.closes, 3);
  EXPECT_EQ(s.sinks.statuses, QStringList{kFound});
  EXPECT_TRUE(s.sinks.lines.isEmpty());
  EXPECT_TRUE(s.board.probedWhileBusy);
  EXPECT_FALSE(s.desktop.busy);
  EXPECT_GT(s.desktop.paints, 3);
}

TEST(DeviceSearch, OnlyTheAnswerPatternCountsAndTheFirstMatchWins) {
  struct Case {
    const char* name;
    std::map<std::pair<QString, int>, uint8_t> answers;
    std::optional<std::array<int, 3>> found;  // port, rate, capacity
  };
  // The upper four bits must be A and bit 3 is masked out, so AB (1010 1011) counts and gives 3,
  // while B3 fails. A wrong answer does not end the search on that port: COM2 still matches at its
  // next rate. Ports form the outer loop, so COM8 at the highest rate beats COM9 at the lowest.
  const Case cases[] = {
      {"bit 3 ignored", {{{"COM1", 9600}, 0xAB}}, std::array{0, 0, 3}},
      {"wrong upper bits", {{{"COM1", 9600}, 0xB3}}, std::nullopt},
      {"probe echoed", {{{"COM2", 9600}, 0x5A}}, std::nullopt},
      {"wrong answer, then a right one", {{{"COM2", 9600}, 0xB3}, {{"COM2", 19200}, 0xA7}}, std::array{1, 1, 7}},
      {"lower rate wins", {{{"COM4", 460800}, 0xA1}, {{"COM4", 38400}, 0xA5}}, std::array{3, 2, 5}},
      {"lower port wins", {{{"COM9", 9600}, 0xA1}, {{"COM8", 460800}, 0xA2}}, std::array{7, 7, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SearchBench s;
    s.board.answers = c.answers;
    const auto found = s.Search();
    // ASSERT stops here on a mismatch, because the comparison below dereferences c.found whenever
    // something was found.
    ASSERT_EQ(found.has_value(), c.found.has_value());
    if (found) {
      EXPECT_EQ((std::array{found->portIndex, found->rateIndex, found->capacityCode}), *c.found);
    }
    EXPECT_EQ(s.sinks.statuses, QStringList{found ? kFound : kNotFound});
  }
}

TEST(DeviceSearch, SkipsMissingPortsAndRefusedRatesSilently) {
  SearchBench s;
  s.board.present = {"COM2", "COM5", "COM6"};
  s.board.refusedRates = {345600};
  s.board.answers[{"COM6", 345600}] = 0xA1;
  // The answer at 345600 is never asked for, because the link refuses that rate. The search goes
  // on to 460800, the last index 7, and A4 gives capacity 4.
  s.board.answers[{"COM6", 460800}] = 0xA4;
  const auto found = s.Search();
  ASSERT_TRUE(found);
  EXPECT_EQ((std::array{found->portIndex, found->rateIndex, found->capacityCode}), (std::array{5, 7, 4}));
  EXPECT_EQ(s.board.opened, (QStringList{"COM2@9600", "COM5@9600", "COM6@9600"}));
  EXPECT_TRUE(s.sinks.lines.isEmpty());
}

TEST(DeviceSearch, NothingFoundClosesEveryPortAndRecordsNothing) {
  SearchBench s;
  s.board.present = {"COM1", "COM16"};
  EXPECT_EQ(s.Search(), std::nullopt);
  EXPECT_EQ(s.sinks.statuses, QStringList{kNotFound});
  EXPECT_TRUE(s.sinks.lines.isEmpty());
  EXPECT_EQ(s.board.opened.size(), 2);
  EXPECT_EQ(s.board.closes, 2);
  EXPECT_EQ(s.board.written.size(), 16u);  // one probe per rate on each port
  EXPECT_FALSE(s.board.IsOpen());
  EXPECT_FALSE(s.desktop.busy);
}

// A refused port does not stop the search, but is remembered with its reason and named if nothing
// is found. Ports that do not exist are left out of the explanation.
TEST(DeviceSearch, PortsThatWouldNotOpenExplainAFailedSearch) {
  SearchBench s;
  s.board.present = {"COM1", "COM2", "COM3"};
  s.board.refusals["COM1"] = {OpenFailure::Reason::NoPermission, "/dev/ttyUSB0", "dialout"};
  s.board.refusals["COM3"] = {OpenFailure::Reason::InUse, "/dev/ttyS0"};
  EXPECT_EQ(s.Search(), std::nullopt);
  EXPECT_EQ(s.sinks.statuses, QStringList{kNotFound});
  EXPECT_EQ(s.sinks.explanation,
            msg::WhyPortsRefused({{"COM1", s.board.refusals["COM1"]}, {"COM3", s.board.refusals["COM3"]}}));
  EXPECT_TRUE(s.sinks.explanation.contains("dialout")) << s.sinks.explanation.toStdString();

  // Found elsewhere, or nothing refused: nothing to explain.
  s.board.answers[{"COM2", 9600}] = 0xA0;
  // COM1 and COM3 are still refused here, yet the success must leave the explanation empty. A0 is
  // a valid answer with capacity code 0.
  EXPECT_TRUE(s.Search());
  EXPECT_EQ(s.sinks.explanation, "");
  SearchBench missing;
  missing.board.present = {"COM2"};
  EXPECT_EQ(missing.Search(), std::nullopt);
  EXPECT_EQ(missing.sinks.explanation, "");
}

TEST(DeviceSearch, OneNamedPortThatWouldNotOpenIsReportedAsThatPort) {
  SearchBench s;
  const OpenFailure busy{OpenFailure::Reason::InUse, "/dev/ttyUSB0"};
  s.board.refusals["COM4"] = busy;
  // With one named port the refusal itself becomes the status, in place of the general message of
  // a failed search.
  EXPECT_EQ(ProbePort(s.bench, "COM4", kRates), std::nullopt);
  EXPECT_EQ(s.sinks.statuses, QStringList{msg::PortFailed()});
  EXPECT_EQ(s.sinks.explanation, msg::WhyPortFailed("COM4", busy));

  // A port that opens and does not answer is a failed search; one that
  // answers is found at its rate.
  EXPECT_EQ(ProbePort(s.bench, "COM5", {"9600", "115200"}), std::nullopt);
  EXPECT_EQ(s.sinks.lastStatus(), kNotFound);
  s.board.answers[{"COM5", 115200}] = 0xA3;
  const auto found = ProbePort(s.bench, "COM5", {"9600", "115200"});
  ASSERT_TRUE(found);
  // The port index is 0 because only one port was given, and the rate index counts within the two
  // rates passed in, not within kRates.
  EXPECT_EQ((std::array{found->portIndex, found->rateIndex, found->capacityCode}), (std::array{0, 1, 3}));
  EXPECT_EQ(s.sinks.lastStatus(), kFound);
  EXPECT_EQ(s.board.opened.back(), "COM5@9600");
  EXPECT_FALSE(s.board.IsOpen());
  EXPECT_FALSE(s.desktop.busy);
}

}  // namespace
