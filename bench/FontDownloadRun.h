#pragma once
// What the download benchmarks share: the library file they send, one timed
// external font download over a port, and medians.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <memory>

#include "QuietDesktop.h"
#include "link/Frame.h"
#include "link/Port.h"
#include "memory/FontDownload.h"

namespace bench {

using Clock = std::chrono::steady_clock;

constexpr int kCapacityCode = 1;       // 256 KiB
constexpr double kEraseScale = 100.0;  // the whole-memory erase takes 100 ms

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A library of `length` bytes with its header in dir; empty (and said why)
// when it does not fit the chip's memory or cannot be written.
inline QString WriteLibrary(const QTemporaryDir& dir, int64_t length) {
  const int64_t largest = int64_t{1} << (17 + kCapacityCode);
  if (length < 4096 || length > largest) {
    std::fprintf(stderr, "library bytes: 4096 to %lld\n", static_cast<long long>(largest));
    return {};
  }
  QByteArray library(length, '\x5A');
  library.replace(0, 4, QByteArray("\x18OSD", 4));
  const QString path = dir.filePath(QStringLiteral("bench.font"));
  QFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(library) == library.size()) return path;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return {};
}

// Notes when the sequence starts and ends by the record lines it writes.
class TimingSinks : public osd::command::StatusSink, public osd::command::LogSink {
 public:
  void ShowStatus(const QString& text) override { status = text; }
  void LogBytes(const QString& prefix, int, const uint8_t*) override {
    if (prefix == QStringLiteral("正在擦除存储器...")) started = Clock::now();
    if (prefix == QStringLiteral("写入存储器成功")) ended = Clock::now();
  }
  QString status;
  Clock::time_point started, ended;
};

struct Download {
  double sequenceMs = 0;  // first erase frame to last acknowledgement
  bool ok = false;
};

// The external font library at libraryPath downloaded over port, which
// reaches the chip as COM1.
inline Download DownloadFont(osd::link::Port& port, const QString& libraryPath, int rate) {
  auto frames = std::make_unique<osd::link::FrameBuffer>();
  TimingSinks sinks;
  QuietDesktop desktop;
  osd::command::Bench bench{port, *frames, sinks, sinks, desktop, QStringLiteral("COM1"), rate};
  osd::memory::DownloadExternalFont(bench, {.memoryCapacity = kCapacityCode, .path = libraryPath});
  Download download;
  download.sequenceMs = Ms(sinks.ended - sinks.started);
  download.ok = sinks.status.startsWith(QStringLiteral("字库下载命令成功"));
  if (!download.ok) std::fprintf(stderr, "download failed: %s\n", qPrintable(sinks.status));
  return download;
}

}  // namespace bench
