#include "app/ChipPreview.h"

#include <span>

#include "sim/ChipSimulator.h"
#include "sim/ScreenPicture.h"

namespace osd::app {

namespace {

// The screen never shows the memories, so the model keeps no external one:
// a download's blocks are refused at once and cost it no memory.
sim::ChipConfig PreviewChip() {
  sim::ChipConfig config;
  config.capacityCode = 0;
  return config;
}

// Bytes written at whatever rate: the model listens at every rate.
constexpr int kAnyRate = 0;

}  // namespace

ChipPreview::ChipPreview() = default;
ChipPreview::~ChipPreview() = default;

void ChipPreview::Take(const uint8_t* bytes, int count) {
  if (count <= 0) return;
  if (!chip_) {
    chip_ = std::make_unique<sim::ChipSimulator>(PreviewChip());
    madeAt_ = Clock::now();
    ++generation_;
  }
  // A command is taken at the moment it is sent, so a play it starts runs
  // from then.
  chip_->AdvanceTo(std::chrono::duration_cast<sim::ChipTime>(Clock::now() - madeAt_));
  chip_->Receive(std::span<const uint8_t>(bytes, static_cast<size_t>(count)), kAnyRate);
}

void ChipPreview::LineClosed() {
  if (chip_) chip_->LineIdle();
}

void ChipPreview::Clear() {
  chip_.reset();
  ++generation_;
}

QImage ChipPreview::Picture() {
  uint64_t version = 0;
  if (chip_) {
    chip_->AdvanceTo(std::chrono::duration_cast<sim::ChipTime>(Clock::now() - madeAt_));
    version = chip_->screenVersion();
  }
  if (generation_ != drawnGeneration_ || version != drawnVersion_) {
    picture_ = chip_ ? sim::ComposeScreen(chip_->state()) : sim::ComposeScreen(sim::ScreenState{});
    drawnGeneration_ = generation_;
    drawnVersion_ = version;
  }
  return picture_;
}

}  // namespace osd::app
