#pragma once
#include <QImage>

// The sample files for trying the tool: an animation of seven small frames and
// one full-screen picture. Both come back as two-level images (Format_Mono,
// palette white and exactly black), black being the points the chip draws.

constexpr int kAnimationFrameCount = 7;
constexpr int kAnimationFrameSize = 32;
constexpr int kScreenWidth = 410;
constexpr int kScreenHeight = 280;

// Frame 0..6 of an arrow turning clockwise inside a ring, one seventh of a
// turn per frame, so the last frame leads smoothly back to the first.
QImage AnimationFrame(int frame);

// A test card: borders on the outermost points, a circle with a cross hair,
// resolution bars, dither steps and a caption.
QImage ScreenPicture();
