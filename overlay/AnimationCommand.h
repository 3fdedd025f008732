#pragma once
#include <QString>
#include <array>

#include "command/Bench.h"
#include "overlay/AnimationRecords.h"

namespace osd::overlay {

// One row of the frame list as it shows: the stored file name
// ("\\动画\\1.bmp") and the caption of the frame's colour mode.
struct AnimationRow {
  QString fileName;
  QString colour;
};

// The animation controls of the window.
struct AnimationFields {
  QString appDirectory;  // the frame files are found under it
  std::array<AnimationRow, kAnimationFrames> rows;
  QString left;                       // EditAviLeft
  QString top;                        // EditAviTop
  int speed = 2;                      // ComboAviSpeed's index
  int frameCount = kAnimationFrames;  // ComboAviFrame, 1..7
  bool doubled = false;               // CheckAviSize
  bool enabled = true;                // CheckAviEnable
  bool controlOnly = false;           // CheckAviCtrl: send no frames
};

// Sends frames 1..frameCount (each with its row's colour; a caption that is
// no colour mode counts as 0) and then the control record, in one opening of
// the port; with controlOnly just the control record. Row 1's file gives the
// size of every frame: a later frame is cut to it, or sent with the points it
// lacks as 0. Every frame is read and decoded before the port opens, so a
// file that is missing ("读取图象文件失败") or is not read whole, being cut
// short or not a BMP the reader takes ("图象文件格式错误或非单色位图"), stops
// the run with nothing sent. The first failure ends the run and nothing is
// repeated. True when the chip acknowledged every record.
bool SendAnimation(command::Bench& bench, const AnimationFields& fields);

}  // namespace osd::overlay
