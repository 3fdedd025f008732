#pragma once
#include <QString>
#include <cstdint>

namespace osd::link {

// The operations every exchange with the chip is made of. SerialLink is the
// real one; tests script their own.
class Port {
 public:
  virtual ~Port() = default;

  // Opens the named port ("COM1".."COM16") exclusively at rate with the fixed
  // line settings and drains pending input. False leaves the port closed.
  virtual bool OpenPort(const QString& name, int rate) = 0;
  // Changes the rate of the open port; false when closed or refused.
  virtual bool SetBaudRate(int rate) = 0;
  // Restores the settings the port had before and closes it. Safe when closed.
  virtual void ClosePort() = 0;
  // Returns after n bytes or the 100 ms read time-out, counted from the call,
  // with what arrived (0..n). Bytes that arrived beyond n are kept for the
  // next read of the same opening, never handed to another.
  virtual int PortRead(uint8_t* buffer, int n) = 0;
  // Blocks until the bytes are handed to the driver; returns the count written.
  virtual int PortWrite(const uint8_t* buffer, int n) = 0;
  virtual bool IsOpen() const = 0;

  // Milliseconds on a monotonic clock; only differences matter. Scripted ports
  // count their own time so that time-outs cost nothing in tests.
  virtual int64_t NowMs() const = 0;
};

}  // namespace osd::link
