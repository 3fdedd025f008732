#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "link/Port.h"

// An in-memory port for protocol tests. Incoming traffic is a script of bytes
// and silences; an empty read costs no real time but advances the link's own
// clock by 100 ms, so time-outs are counted, not waited for.
class ScriptedLink : public osd::link::Port {
 public:
  // Bytes the chip will send, in order.
  void Incoming(std::span<const uint8_t> bytes);
  void Incoming(std::initializer_list<uint8_t> bytes) {
    Incoming(std::span<const uint8_t>(bytes.begin(), bytes.size()));
  }
  // reads empty reads before the next scripted byte.
  void Silence(int reads);
  // The line is lost once the script reaches this point.
  void HangUp();
  // Called with every write, for example to script the chip's answer.
  std::function<void(ScriptedLink&, std::span<const uint8_t>)> onWrite;
  // Produces bytes once the script has run out (nullopt: silence).
  std::function<std::optional<uint8_t>()> endless;

  // Faults.
  bool refuseOpen = false;
  osd::link::OpenFailure refusal{osd::link::OpenFailure::Reason::Other};  // why, while refuseOpen
  std::vector<int> refusedRates;
  int writeLimit = -1;  // bytes a write hands over at most; -1 all
  bool lost = false;    // the line is gone: reads and writes return 0

  // What happened.
  QStringList opened;      // "COM3@115200"
  std::vector<int> rates;  // every SetBaudRate accepted
  std::vector<uint8_t> written;
  std::vector<std::vector<uint8_t>> writes;
  int closes = 0;
  int emptyReads = 0;
  int bytesRead = 0;

  bool OpenPort(const QString& name, int rate) override;
  osd::link::OpenFailure LastOpenFailure() const override { return refuseOpen ? refusal : osd::link::OpenFailure{}; }
  bool SetBaudRate(int rate) override;
  void ClosePort() override;
  int PortRead(uint8_t* buffer, int n) override;
  int PortWrite(const uint8_t* buffer, int n) override;
  bool IsOpen() const override { return open_; }
  bool LineLost() const override { return lost; }
  int64_t NowMs() const override { return clockMs_; }

  int rate() const { return rate_; }

 private:
  struct Event {
    enum class Kind { Byte, Silence, HangUp } kind;
    uint8_t byte;
  };
  std::deque<Event> script_;
  bool open_ = false;
  int rate_ = 0;
  int64_t clockMs_ = 0;
};
