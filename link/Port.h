#pragma once
#include <QString>
#include <cstdint>
#include <utility>

#include "link/PortHolder.h"

namespace osd::link {

// Why the last open of a port failed, in terms a user can act on.
struct OpenFailure {
  // StaleMark: a pseudo-terminal keeps the exclusive mark of a program that
  // ended, which only root may get past.
  enum class Reason { None, NoSuchDevice, InUse, NoPermission, StaleMark, Other };

  OpenFailure() = default;
  OpenFailure(Reason reason, QString device = {}, QString group = {}, int systemError = 0)
      : reason(reason), device(std::move(device)), group(std::move(group)), systemError(systemError) {}
  bool operator==(const OpenFailure&) const = default;

  Reason reason = Reason::None;
  QString device;       // the device tried; empty when the name maps to none
  QString group;        // NoPermission: the group that owns the device, if known
  int systemError = 0;  // Other: the system's error number, 0 when there is none
  PortHolder holder;    // InUse: who holds the device, when that can be found
};

// The operations every exchange with the chip is made of. SerialLink is the
// real one; tests script their own.
class Port {
 public:
  virtual ~Port() = default;

  // Opens the named port ("COM1".."COM16") exclusively at rate with the fixed
  // line settings and drains pending input. False leaves the port closed.
  virtual bool OpenPort(const QString& name, int rate) = 0;
  // Why the last OpenPort failed; Reason::None after one that succeeded.
  // Ports that cannot tell say Other.
  virtual OpenFailure LastOpenFailure() const { return {OpenFailure::Reason::Other}; }
  // Changes the rate of the open port; false when closed or refused.
  virtual bool SetBaudRate(int rate) = 0;
  // Restores the settings the port had before and closes it. Safe when closed.
  virtual void ClosePort() = 0;
  // Returns after n bytes or the 100 ms read time-out, counted from the call,
  // with what arrived (0..n); at once on a lost line. Bytes that arrived
  // beyond n are kept for the next read of the same opening, never handed to
  // another.
  virtual int PortRead(uint8_t* buffer, int n) = 0;
  // Returns once the bytes are handed to the driver, with the count written:
  // short when the line is lost or the bytes cannot be handed over within
  // their time on the wire (10 bits a byte) plus one second.
  virtual int PortWrite(const uint8_t* buffer, int n) = 0;
  virtual bool IsOpen() const = 0;
  // True once a read or write of this opening found the line gone (hung up,
  // unplugged, closed by the far end); reads and writes then return 0 at
  // once, without waiting. The next OpenPort starts afresh.
  virtual bool LineLost() const { return false; }

  // Milliseconds on a monotonic clock; only differences matter. Scripted ports
  // count their own time so that time-outs cost nothing in tests.
  virtual int64_t NowMs() const = 0;
};

}  // namespace osd::link
