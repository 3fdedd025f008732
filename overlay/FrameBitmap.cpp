/*
 * Decides from its head alone whether a file can serve as an animation frame, and words the result
 * for the user. CheckFrameBitmap returns a result code and shows nothing itself;
 * CheckSelectedFrame turns that code into a size or a message box. FrameFilePath maps a stored
 * name to the path to check.
 */
#include "overlay/FrameBitmap.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstdlib>

#include "link/RegularFile.h"

namespace osd::overlay {

namespace {

constexpr int kHeadBytes = 54;
constexpr int kWidthAt = 18;
constexpr int kHeightAt = 22;
constexpr int kBitCountAt = 28;

int32_t SignedAt(const QByteArray& head, int at) { return qFromLittleEndian<int32_t>(head.constData() + at); }

}  // namespace

FrameBitmapCheck CheckFrameBitmap(const QString& path) {
  QFile file(path);
  if (!link::OpenRegularFile(file)) return {FrameCheck::CannotOpen};
  const QByteArray head = file.read(kHeadBytes);
  file.close();
  // Must come before the reads at fixed offsets, the last of which ends at byte 28.
  if (head.size() < kHeadBytes) return {FrameCheck::TooShort};
  if (!head.startsWith("BM") || head.at(kBitCountAt) != 1) return {FrameCheck::NotMonochrome};
  const int64_t width = SignedAt(head, kWidthAt);
  // The sign is dropped in 64 bits, since the lowest 32-bit value has no positive counterpart in
  // 32 bits.
  const int64_t height = std::llabs(SignedAt(head, kHeightAt));
  if (width > kMaxFrameSide || height > kMaxFrameSide) return {FrameCheck::TooLarge};
  return {FrameCheck::Accepted, static_cast<int>(width), static_cast<int>(height)};
}

QString FrameFilePath(const QString& appDirectory, const QString& storedName) {
  // A leading or doubled backslash leaves no empty part, so the result stays relative to
  // appDirectory.
  const QStringList parts = storedName.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  return QDir(appDirectory).filePath(parts.join(QLatin1Char('/')));
}

std::optional<QSize> CheckSelectedFrame(command::Desktop& desktop, const QString& path) {
  const FrameBitmapCheck check = CheckFrameBitmap(path);
  switch (check.result) {
    case FrameCheck::Accepted:
      return QSize(check.width, check.height);
    case FrameCheck::CannotOpen:
      desktop.MessageBox(QCoreApplication::translate(
          "MessageBoxes", "帧图象文件异常：打开文件失败，请检查文件是否存在或被其他软件使用！"));
      return std::nullopt;
    case FrameCheck::TooShort:
    case FrameCheck::NotMonochrome:
    case FrameCheck::TooLarge:
      desktop.MessageBox(QCoreApplication::translate("MessageBoxes",
                                                     "帧图象文件异常：图像文件必须是宽和高均不大于48像素的单色位图！"));
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace osd::overlay
