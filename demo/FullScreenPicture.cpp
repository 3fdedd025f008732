/*
 * Checks a picture file, decodes it, cuts its packed rows into display-memory writes and sends
 * them as one run. Reading and sending are separate steps: LoadScreenPicture reports a file that
 * cannot be used, and SendScreenPicture takes the decoded image. ScreenPictureFrames relies on the
 * size check made while reading, since it does not check the picture itself.
 */
#include "demo/FullScreenPicture.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include "link/RegularFile.h"
#include "command/Transaction.h"
#include "link/Protocol.h"
#include "overlay/BitmapReader.h"
#include "overlay/DisplayMemory.h"
#include "overlay/PixelRows.h"

namespace osd::demo {

namespace {

QString Operation() { return QCoreApplication::translate("CommandNames", "图像演示"); }

constexpr qint64 kMinFileBytes = 100;
constexpr int kHeadBytes = 64;
constexpr int kWidthAt = 18;
constexpr int kHeightAt = 22;
constexpr int kRowsPerFrame = 4;

bool IsScreenSize(int32_t width, int32_t height) {
  return width == kScreenPictureWidth && (height == 240 || height == 280);
}

// The length is compared first, so a short read never reaches the four-byte fields at offsets 18
// and 22. A negative height, as a top-down BMP has, is refused as well.
bool HeadIsScreenPicture(const QByteArray& head) {
  return head.size() == kHeadBytes && head.startsWith("BM") &&
         IsScreenSize(qFromLittleEndian<int32_t>(head.constData() + kWidthAt),
                      qFromLittleEndian<int32_t>(head.constData() + kHeightAt));
}

}  // namespace

ScreenFileRead ReadScreenPicture(const QString& path) {
  QFile file(path);
  if (!link::OpenRegularFile(file)) return {ScreenFile::CannotOpen, {}};
  // Reading the head moved the file position, so it goes back to 0 for the decoder, which needs
  // the file from its first byte.
  if (file.size() < kMinFileBytes || !HeadIsScreenPicture(file.read(kHeadBytes)) || !file.seek(0))
    return {ScreenFile::BadFormat, {}};
  QImage picture = overlay::DecodeWholeBitmap(file);
  // The size is checked again on the decoded image, because the frame cutting depends on what was
  // decoded and not on what the head claimed.
  if (picture.isNull() || !IsScreenSize(picture.width(), picture.height())) return {ScreenFile::BadFormat, {}};
  return {ScreenFile::Accepted, std::move(picture)};
}

std::optional<QImage> LoadScreenPicture(command::Bench& bench, const QString& path) {
  ScreenFileRead read = ReadScreenPicture(path);
  switch (read.result) {
    case ScreenFile::Accepted:
      return std::move(read.picture);
    case ScreenFile::CannotOpen:
      bench.status.ShowStatus(
          command::msg::Failed(Operation(), QCoreApplication::translate("CommandReasons", "打开全屏图形文件失败")));
      break;
    case ScreenFile::BadFormat:
      bench.status.ShowStatus(
          command::msg::Failed(Operation(), QCoreApplication::translate("CommandReasons", "全屏图形文件格式错误")));
      break;
  }
  return std::nullopt;
}

// The picture's height must be a multiple of four: each step takes four full rows, and a remainder
// would read past the end of the packed rows. 240 rows give 60 frames and 280 give 70, each with 4
// * 52 = 208 data bytes.
overlay::Records ScreenPictureFrames(const QImage& picture, int colour) {
  const int rowBytes = overlay::RowBytes(kScreenPictureWidth);
  const std::vector<uint8_t> rows =
      overlay::PackPixelRows(overlay::PointsOf(picture), kScreenPictureWidth, picture.height());
  const size_t frameBytes = static_cast<size_t>(rowBytes) * kRowsPerFrame;
  overlay::Records frames;
  for (int r = 0; r < picture.height(); r += kRowsPerFrame) {
    const auto first = rows.begin() + static_cast<ptrdiff_t>(r) * rowBytes;
    // After 52 bytes the write skips 72 - 52 = 20 to reach the next display row. The second frame,
    // r = 4, takes its data from byte 208 and starts at address 288.
    frames.push_back(overlay::DmaPayload({.colour = colour & 1,
                                          .continuous = rowBytes,
                                          .interval = link::kDisplayRowBytes - rowBytes,
                                          .address = r * link::kDisplayRowBytes,
                                          .data = {first, first + static_cast<ptrdiff_t>(frameBytes)}}));
  }
  return frames;
}

bool SendScreenPicture(command::Bench& bench, const QImage& picture, const ScreenPictureFields& fields,
                       const ClearScreen& clearScreen) {
  // Clearing is a complete port action of its own, so it has to finish before RunDemoFrames opens
  // the port.
  if (fields.clearFirst) clearScreen();
  return RunDemoFrames(bench, Operation(), QCoreApplication::translate("RecordHeadings", "【图像演示开始】"),
                       link::kDisplayMemory, ScreenPictureFrames(picture, fields.colour));
}

}  // namespace osd::demo
