#include "osdctl/PictureFile.h"

#include "command/Transaction.h"
#include "overlay/FrameBitmap.h"

namespace osd::osdctl {

std::optional<QImage> LoadPictureFile(command::StatusSink& status, const QString& path) {
  const auto refuse = [&status](const QString& reason) {
    status.ShowStatus(command::msg::Failed(QStringLiteral("图象叠加命令"), reason));
    return std::nullopt;
  };
  const overlay::FrameBitmapCheck check = overlay::CheckFrameBitmap(path);
  if (check.result == overlay::FrameCheck::CannotOpen) return refuse(QStringLiteral("打开图像文件失败"));
  QImage picture = check.result == overlay::FrameCheck::Accepted ? overlay::LoadFrameBitmap(path) : QImage();
  if (picture.isNull()) return refuse(QStringLiteral("图像文件必须是宽和高均不大于48像素的单色位图"));
  return picture;
}

}  // namespace osd::osdctl
