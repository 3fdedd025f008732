/*
 * Steps through the received frames of an animation and draws the current one. StartAnimation
 * picks the first frame and sets the time of the next step; StepAnimation moves only shownFrame
 * and leaves that time alone.
 */
#include "sim/AnimationPlay.h"

#include <algorithm>

#include "sim/Drawing.h"
#include "sim/InTurn.h"
#include "sim/Motion.h"

namespace osd::sim {

namespace {

// The clamp keeps a count larger than the frame store from indexing past its end.
int FramesInTurn(const AnimationState& a) { return std::clamp(a.frameCount, 0, static_cast<int>(a.frames.size())); }

std::optional<int> NextFrame(const AnimationState& a, int after) {
  return NextInTurn(FramesInTurn(a), after, [&](int k) { return a.frames[k].received; });
}

}  // namespace

bool AnimationPlays(const AnimationState& a) { return a.controlled && a.enabled && a.frameCount >= 1; }

void StartAnimation(AnimationState& a, ChipTime now) {
  // Searching after -1 lets frame 0 be found. With none received it stands at 0, and DrawAnimation
  // draws nothing.
  a.shownFrame = NextFrame(a, -1).value_or(0);
  a.nextStepAt = now + StepPeriod(a.speed);
}

void StepAnimation(AnimationState& a) {
  if (const std::optional<int> next = NextFrame(a, a.shownFrame)) a.shownFrame = *next;
}

void DrawAnimation(DisplayPlanes& display, const AnimationState& a) {
  if (!AnimationPlays(a) || a.shownFrame >= FramesInTurn(a)) return;
  const AnimationFrame& frame = a.frames[a.shownFrame];
  if (!frame.received) return;
  const PackedPicture picture{a.width, a.height, frame.rows};
  DrawMask(display, Mask::FromPicture(picture).Scaled(a.doubled ? 2 : 1), a.x, a.y, frame.colorMode);
}

}  // namespace osd::sim
