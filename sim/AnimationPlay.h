#pragma once
#include "sim/ChipState.h"
#include "sim/DisplayPlanes.h"

namespace osd::sim {

// The animation as the chip plays it: while its control record has it shown
// and counts at least one frame, the frames that have come among the first
// `frameCount` show in turn at its position, one per period of its speed
// (sim/Motion.h), the first again after the last.

bool AnimationPlays(const AnimationState& animation);

// Where a control record starts the play: the first frame that has come,
// for a whole period.
void StartAnimation(AnimationState& animation, ChipTime now);

// On to the next frame that has come; nothing when none has.
void StepAnimation(AnimationState& animation);

// Draws the frame the play stands at, doubled when asked, in its own colour.
void DrawAnimation(DisplayPlanes& display, const AnimationState& animation);

}  // namespace osd::sim
