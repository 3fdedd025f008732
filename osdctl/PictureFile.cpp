/*
 * Loads a picture in two passes, a check of its format and size and then the full read, and
 * reports a refusal from either through the status sink.
 */
#include "osdctl/PictureFile.h"

#include <QCoreApplication>

#include "command/Transaction.h"
#include "overlay/BitmapReader.h"
#include "overlay/FrameBitmap.h"

namespace osd::osdctl {

std::optional<QImage> LoadPictureFile(command::StatusSink& status, const QString& path) {
  const auto refuse = [&status](const QString& reason) {
    status.ShowStatus(command::msg::Failed(QCoreApplication::translate("CommandNames", "图象叠加命令"), reason));
    return std::nullopt;
  };
  const overlay::FrameBitmapCheck check = overlay::CheckFrameBitmap(path);
  if (check.result == overlay::FrameCheck::CannotOpen)
    return refuse(QCoreApplication::translate("CommandReasons", "打开图像文件失败"));
  if (check.result != overlay::FrameCheck::Accepted)
    return refuse(QCoreApplication::translate("CommandReasons", "图像文件必须是宽和高均不大于48像素的单色位图"));
  // The file is opened anew here, so it can still fail to open, or turn out to be cut short, after
  // passing the check.
  overlay::ReadBitmap read = overlay::ReadBitmapFile(path);
  if (read.result == overlay::BitmapRead::CannotOpen)
    return refuse(QCoreApplication::translate("CommandReasons", "打开图像文件失败"));
  if (read.result != overlay::BitmapRead::Decoded)
    return refuse(QCoreApplication::translate("CommandReasons", "图象文件格式错误或非单色位图"));
  return std::move(read.picture);
}

}  // namespace osd::osdctl
