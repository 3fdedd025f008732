#pragma once
#include <atomic>

#include "link/Port.h"

namespace osd::osdctl {

// The serial link as osdctl hands it to the commands: it notes whether an
// action used the port at all (a refusal of the input sends nothing) and can
// be stopped, after which the port is closed and every further use fails at
// once, so an interrupted action runs out without touching the line again.
class StoppablePort final : public link::Port {
 public:
  explicit StoppablePort(link::Port& inner) : inner_(inner) {}

  // Closes the port, restoring its settings, and refuses it from now on.
  void Stop();
  bool Stopped() const { return stopped_; }
  // True once OpenPort was called since the last ForgetUse.
  bool Used() const { return used_; }
  void ForgetUse() { used_ = false; }
  // Every byte handed to the line so far; any thread may read it.
  int64_t BytesSent() const { return sent_.load(std::memory_order_relaxed); }

  bool OpenPort(const QString& name, int rate) override;
  link::OpenFailure LastOpenFailure() const override { return inner_.LastOpenFailure(); }
  bool SetBaudRate(int rate) override { return !stopped_ && inner_.SetBaudRate(rate); }
  void ClosePort() override { inner_.ClosePort(); }
  int PortRead(uint8_t* buffer, int n) override { return stopped_ ? 0 : inner_.PortRead(buffer, n); }
  int PortWrite(const uint8_t* buffer, int n) override;
  bool IsOpen() const override { return inner_.IsOpen(); }
  bool LineLost() const override { return stopped_ || inner_.LineLost(); }
  int64_t NowMs() const override { return inner_.NowMs(); }

 private:
  link::Port& inner_;
  bool stopped_ = false;
  bool used_ = false;
  std::atomic<int64_t> sent_{0};
};

}  // namespace osd::osdctl
