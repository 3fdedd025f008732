/*
 * Sends an animation as frame records followed by one control record. The first row's file sets
 * the width and height for the whole animation, so it is checked before anything else. All records
 * are built in memory before RunRecords gets them, so a bad file or coordinate is refused with
 * nothing sent.
 */
#include "overlay/AnimationCommand.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

#include "command/Transaction.h"
#include "link/Protocol.h"
#include "overlay/BitmapReader.h"
#include "overlay/DisplayAttributes.h"
#include "overlay/FrameBitmap.h"
#include "overlay/OverlayCommand.h"
#include "overlay/PixelRows.h"

namespace osd::overlay {

namespace {

QString Operation() { return QCoreApplication::translate("CommandNames", "动画叠加命令"); }
QString ReadFailed() { return QCoreApplication::translate("CommandReasons", "读取图象文件失败"); }
QString BadFormat() { return QCoreApplication::translate("CommandReasons", "图象文件格式错误或非单色位图"); }
QString FirstFrameSize() { return QCoreApplication::translate("CommandReasons", "图像文件 1.bmp 宽或高不合法"); }

// A negative code for the caption becomes 0.
int ColourCode(const QString& caption) { return std::max(0, ColorModeCode(caption)); }

// The reason row 1's file cannot set the size of the frames, if any.
QString FirstFrameFault(const FrameBitmapCheck& check) {
  switch (check.result) {
    case FrameCheck::CannotOpen:
    case FrameCheck::TooShort:
      return ReadFailed();
    case FrameCheck::NotMonochrome:
      return BadFormat();
    case FrameCheck::TooLarge:
      return FirstFrameSize();
    case FrameCheck::Accepted:
      break;
  }
  // A frame with no points, or one whose rows would not fit a record.
  if (check.width < 1 || check.height < 1 || RowBytes(check.width) * check.height > kMaxFrameRowBytes)
    return FirstFrameSize();
  return {};
}

// Adds the frame records of rows 1..frameCount; the reason when a file does
// not open or is not read whole (nothing is sent then).
QString PackFrames(const AnimationFields& f, int width, int height, Records& records) {
  // The cap keeps k within the rows a frame count may use; a count of 0 or less adds no frame.
  for (int k = 1; k <= std::min(f.frameCount, kAnimationFrames); ++k) {
    const AnimationRow& row = f.rows[k - 1];
    const ReadBitmap frame = ReadBitmapFile(FrameFilePath(f.appDirectory, row.fileName));
    if (frame.result == BitmapRead::CannotOpen) return ReadFailed();
    if (frame.result != BitmapRead::Decoded) return BadFormat();
    // width and height are the first frame's, whatever the size of this picture.
    records.push_back(
        FrameRecordPayload(k, ColourCode(row.colour), PackPixelRows(PointsOf(frame.picture), width, height)));
  }
  return {};
}

}  // namespace

bool SendAnimation(command::Bench& bench, const AnimationFields& f) {
  const auto refuse = [&bench](const QString& reason) {
    bench.status.ShowStatus(command::msg::Failed(Operation(), reason));
    return false;
  };
  // Needed even when controlOnly is set, since the control record carries this size.
  const FrameBitmapCheck first = CheckFrameBitmap(FrameFilePath(f.appDirectory, f.rows[0].fileName));
  if (const QString fault = FirstFrameFault(first); !fault.isEmpty()) return refuse(fault);
  const std::optional<ScreenPoint> at = ParseScreenPoint(f.left, f.top);
  if (!at) return refuse(BadCoordinates());

  Records records;
  // With controlOnly set, no frame is read or packed and the control record goes alone.
  if (!f.controlOnly)
    if (const QString fault = PackFrames(f, first.width, first.height, records); !fault.isEmpty()) return refuse(fault);
  // Added last, so the control record follows the frames it refers to.
  records.push_back(
      ControlRecordPayload({f.enabled, f.frameCount, f.doubled, f.speed, at->x, at->y, first.width, first.height}));

  return RunRecords(bench, Operation(), link::kAnimation, records);
}

}  // namespace osd::overlay
