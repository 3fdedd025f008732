#pragma once
#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "command/Bench.h"
#include "memory/MemoryFrames.h"

namespace osd::memory {

// What a download sends: an open file, read from its start block by block,
// or bytes already in memory.
struct MemoryContent {
  QIODevice* file = nullptr;
  std::span<const uint8_t> bytes;
  int64_t length = 0;

  static MemoryContent FromFile(QIODevice& file, int64_t length) { return {&file, {}, length}; }
  static MemoryContent FromBytes(std::span<const uint8_t> bytes) {
    return {nullptr, bytes, static_cast<int64_t>(bytes.size())};
  }
};

// The parameters of one erase-then-write run.
struct MemoryDownloadPlan {
  QString heading;                 // first record line, e.g. "【外部字库下载命令】"
  MemorySelector eraseSelector = MemorySelector::Internal;
  uint32_t eraseAddress = 0;
  // 0: one erase at eraseAddress. Otherwise one erase for every started
  // region of this many content bytes, at eraseAddress + k * region, with
  // pending window events served after each.
  int64_t eraseRegion = 0;
  int eraseWaitMs = link::frame::kFirstWaitMs;
  bool logEraseSuccess = true;

  MemorySelector writeSelector = MemorySelector::Internal;
  uint32_t baseAddress = 0;
  int blockSize = memory::kInternalBlock;

  MemoryContent content;
  // After each acknowledged block: bytes acknowledged so far, size of the
  // block just acknowledged.
  std::function<void(int64_t acknowledged, int block)> progress;
};

// ContentEnded: the file ended before its length (it shrank while being
// sent) or could not be read; the chip is not to blame.
enum class MemoryDownloadResult { Done, EraseRefused, WriteRefused, ContentEnded, Cancelled };

// Erases the plan's region, then writes the content one acknowledged block at
// a time, stopping at the first failure (nothing is retried). Cancel, once
// the desktop says it was asked for, stops the run before the next erase or
// block and ends any wait for the chip at once, an erase's included; the
// memory is left as the chip left it. The port must be open; it is left
// open. Writes only text lines to the record: the heading and progress
// lines, and when the run stops the reason ("擦除存储器失败", "写入存储器失败",
// "读取文件失败：...", "擦除存储器已取消", "写入存储器已取消") and a blank line.
// The caller logs its own success line.
MemoryDownloadResult MemoryDownload(command::Bench& bench, const MemoryDownloadPlan& plan);

// The erase addresses of a plan, in the order they are sent.
std::vector<uint32_t> EraseAddresses(const MemoryDownloadPlan& plan);

}  // namespace osd::memory
