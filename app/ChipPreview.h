#pragma once
#include <QImage>
#include <chrono>
#include <cstdint>
#include <memory>

namespace osd::sim {
class ChipSimulator;
}

namespace osd::app {

// What the chip would show after the frames this window has sent: the
// simulator's chip model, fed in this process with every byte the window's
// port writes, and its screen as the simulator draws it.
//
// The model is made by the first byte written, so start-up pays nothing for
// it and no frame sent since start-up is missed. Feeding it costs a few
// microseconds a frame (a download's memory writes change nothing it draws);
// the picture is drawn only when asked for and only when the screen changed.
class ChipPreview {
 public:
  ChipPreview();
  ~ChipPreview();
  ChipPreview(const ChipPreview&) = delete;
  ChipPreview& operator=(const ChipPreview&) = delete;

  // Bytes the port wrote, in order.
  void Take(const uint8_t* bytes, int count);
  // The port closed: a frame cut short is dropped, as the chip drops it when
  // the line goes quiet.
  void LineClosed();
  // Forgets everything sent so far: the picture shows the empty screen.
  void Clear();

  // The screen as it stands now, with what moves brought up to the present;
  // drawn afresh only when it changed since the last call.
  QImage Picture();

 private:
  using Clock = std::chrono::steady_clock;

  std::unique_ptr<sim::ChipSimulator> chip_;
  Clock::time_point madeAt_;
  uint64_t generation_ = 0;  // goes up whenever the model is made or dropped
  uint64_t drawnGeneration_ = UINT64_MAX;
  uint64_t drawnVersion_ = 0;
  QImage picture_;
};

}  // namespace osd::app
