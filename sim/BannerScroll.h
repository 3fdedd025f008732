#pragma once
#include "sim/ChipState.h"
#include "sim/DisplayPlanes.h"

namespace osd::sim {

// The banner as the chip scrolls it. The strip is one line of text high,
// its bottom row `bottomDistance` rows above the last row of the field, and
// runs from the left to the right boundary, both included. One paragraph at a
// time shows in it, drawn with the banner's attributes (never wrapped) and
// character spacing, cut at the boundaries. Each step moves it left by the
// step (code + 1 points); once its last point has passed the left boundary
// the next paragraph that has come (in record order among the first
// `paragraphCount`, the first again after the last) enters at the right
// boundary. It takes one step per period of its speed (sim/Motion.h).

// While it is shown it moves (even with no paragraph yet to show).
bool BannerScrolls(const BannerState& banner);

// Where a control record starts the scroll: the first paragraph that has
// come, its first point at the left boundary, so the strip is full at once
// for a whole period.
void StartBannerScroll(BannerState& banner, ChipTime now);

// One step of the scroll; nothing while the banner is hidden or has no
// paragraph to show.
void StepBannerScroll(BannerState& banner);

// Draws the strip as the scroll stands, while the banner is shown.
void DrawBanner(DisplayPlanes& display, const BannerState& banner);

}  // namespace osd::sim
