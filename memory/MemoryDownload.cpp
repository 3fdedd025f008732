#include "memory/MemoryDownload.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace osd::memory {

namespace {

// Copies the n content bytes at offset into block. A file that ends early
// (changed while we send it) must not be padded with stale bytes.
bool ReadContent(const MemoryContent& content, int64_t offset, uint8_t* block, int n) {
  if (!content.file) {
    if (offset + n > static_cast<int64_t>(content.bytes.size())) return false;
    std::memcpy(block, content.bytes.data() + offset, n);
    return true;
  }
  return content.file->read(reinterpret_cast<char*>(block), n) == n;
}

bool EraseAll(command::Bench& bench, const MemoryDownloadPlan& plan) {
  for (const uint32_t address : EraseAddresses(plan)) {
    if (!EraseMemory(bench, plan.eraseSelector, address, plan.eraseWaitMs)) return false;
    if (plan.eraseRegion > 0) bench.desktop.ProcessPendingEvents();
  }
  return true;
}

MemoryDownloadResult WriteAll(command::Bench& bench, const MemoryDownloadPlan& plan) {
  using Result = MemoryDownloadResult;
  if (plan.content.file && !plan.content.file->seek(0)) return Result::WriteRefused;
  const int blockSize = std::clamp(plan.blockSize, 1, memory::kMaxWriteData);
  std::array<uint8_t, memory::kMaxWriteData> block;
  int64_t offset = 0;
  while (offset < plan.content.length) {
    if (bench.desktop.CancelRequested()) return Result::Cancelled;
    const int n = static_cast<int>(std::min<int64_t>(blockSize, plan.content.length - offset));
    if (!ReadContent(plan.content, offset, block.data(), n)) return Result::WriteRefused;
    const auto address = static_cast<uint32_t>(plan.baseAddress + offset);
    if (!WriteMemory(bench, plan.writeSelector, address, std::span<const uint8_t>(block.data(), n)))
      return Result::WriteRefused;
    offset += n;
    if (plan.progress) plan.progress(offset, n);
  }
  return Result::Done;
}

}  // namespace

std::vector<uint32_t> EraseAddresses(const MemoryDownloadPlan& plan) {
  if (plan.eraseRegion <= 0) return {plan.eraseAddress};
  std::vector<uint32_t> addresses;
  for (int64_t start = 0; start < plan.content.length; start += plan.eraseRegion)
    addresses.push_back(static_cast<uint32_t>(plan.eraseAddress + start));
  return addresses;
}

MemoryDownloadResult MemoryDownload(command::Bench& bench, const MemoryDownloadPlan& plan) {
  command::LogSink& log = bench.log;
  log.LogText(plan.heading);
  log.LogText(QStringLiteral("正在擦除存储器..."));
  if (!EraseAll(bench, plan)) {
    log.LogText(QStringLiteral("擦除存储器失败"));
    log.LogBlankLine();
    return MemoryDownloadResult::EraseRefused;
  }
  if (plan.logEraseSuccess) log.LogText(QStringLiteral("擦除存储器成功"));

  log.LogText(QStringLiteral("正在写入存储器..."));
  const MemoryDownloadResult written = WriteAll(bench, plan);
  if (written == MemoryDownloadResult::Done) return written;
  log.LogText(written == MemoryDownloadResult::Cancelled ? QStringLiteral("写入存储器已取消")
                                                         : QStringLiteral("写入存储器失败"));
  log.LogBlankLine();
  return written;
}

}  // namespace osd::memory
