#pragma once
#include "link/Port.h"

namespace osd::app {

class ChipPreview;

// The window's port with the chip preview listening: every call goes to the
// port as it is, and the bytes a write hands over are given to the preview
// as well, after the port has them. Nothing the port does or answers changes.
class PreviewedPort final : public link::Port {
 public:
  PreviewedPort(link::Port& port, ChipPreview& preview) : port_(port), preview_(preview) {}

  bool OpenPort(const QString& name, int rate) override;
  link::OpenFailure LastOpenFailure() const override { return port_.LastOpenFailure(); }
  bool SetBaudRate(int rate) override { return port_.SetBaudRate(rate); }
  void ClosePort() override;
  int PortRead(uint8_t* buffer, int n) override { return port_.PortRead(buffer, n); }
  int PortWrite(const uint8_t* buffer, int n) override;
  bool IsOpen() const override { return port_.IsOpen(); }
  bool LineLost() const override { return port_.LineLost(); }
  int64_t NowMs() const override { return port_.NowMs(); }

 private:
  link::Port& port_;
  ChipPreview& preview_;
};

}  // namespace osd::app
