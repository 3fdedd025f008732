// The animation frame checks on any file: an accepted head is at most 48 x 48,
// and reading the same file never crashes.
#include <unistd.h>

#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "overlay/BitmapReader.h"
#include "overlay/FrameBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const QString path = QStringLiteral("/tmp/fuzz_frame_bitmap-%1.bmp").arg(::getpid());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  file.close();
  const auto check = osd::overlay::CheckFrameBitmap(path);
  if (check.result == osd::overlay::FrameCheck::Accepted &&
      (check.width > osd::overlay::kMaxFrameSide || check.height > osd::overlay::kMaxFrameSide))
    std::abort();
  osd::overlay::ReadBitmapFile(path);
  return 0;
}
