/*
 * Carries out a MemoryDownloadPlan: erase, then write block by block, with a record line for each
 * stage. EraseAll and WriteAll stop at the first exchange that fails and pass back the reason, and
 * nothing is written unless the whole erase succeeded. Cancel is looked for before each erase and
 * each block, and again after a failed exchange. A stopped run gets its closing lines here; after
 * Done the caller adds the success lines.
 */
#include "memory/MemoryDownload.h"

#include <QCoreApplication>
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
  // The file branch ignores offset and reads on from the current position, so blocks must be asked
  // for in order from 0.
  return content.file->read(reinterpret_cast<char*>(block), n) == n;
}

using Result = MemoryDownloadResult;

// A refused exchange during which Cancel was asked for ended its wait for
// that reason: the run was cancelled, not refused.
Result RefusedOrCancelled(command::Bench& bench, Result refused) {
  return bench.desktop.CancelRequested() ? Result::Cancelled : refused;
}

Result EraseAll(command::Bench& bench, const MemoryDownloadPlan& plan) {
  for (const uint32_t address : EraseAddresses(plan)) {
    if (bench.desktop.CancelRequested()) return Result::Cancelled;
    if (!EraseMemory(bench, plan.eraseSelector, address, plan.eraseWaitMs))
      return RefusedOrCancelled(bench, Result::EraseRefused);
    if (plan.eraseRegion > 0) bench.desktop.ProcessPendingEvents();
  }
  return Result::Done;
}

Result WriteAll(command::Bench& bench, const MemoryDownloadPlan& plan) {
  // The checks of a font file have already read its header, so its position is past 0 here.
  if (plan.content.file && !plan.content.file->seek(0)) return Result::ContentEnded;
  // At least 1, or the loop would never advance; at most the size of block, or the copy would
  // overrun it.
  const int blockSize = std::clamp(plan.blockSize, 1, memory::kMaxWriteData);
  std::array<uint8_t, memory::kMaxWriteData> block;
  int64_t offset = 0;
  while (offset < plan.content.length) {
    if (bench.desktop.CancelRequested()) return Result::Cancelled;
    // The last block takes what is left: 300 bytes in blocks of 128 go as 128, 128 and 44.
    const int n = static_cast<int>(std::min<int64_t>(blockSize, plan.content.length - offset));
    if (!ReadContent(plan.content, offset, block.data(), n)) return Result::ContentEnded;
    const auto address = static_cast<uint32_t>(plan.baseAddress + offset);
    if (!WriteMemory(bench, plan.writeSelector, address, std::span<const uint8_t>(block.data(), n)))
      return RefusedOrCancelled(bench, Result::WriteRefused);
    // Moved on only after WriteMemory succeeded, so progress counts no refused block.
    offset += n;
    if (plan.progress) plan.progress(offset, n);
  }
  return Result::Done;
}

// The record line of a run that stopped, by why it stopped.
QString StoppedLine(Result result) {
  switch (result) {
    case Result::EraseRefused:
      return QCoreApplication::translate("RecordLines", "擦除存储器失败");
    case Result::WriteRefused:
      return QCoreApplication::translate("RecordLines", "写入存储器失败");
    case Result::ContentEnded:
      return QCoreApplication::translate("RecordLines", "读取文件失败：文件在下载过程中变短或无法读取");
    // MemoryDownload words a cancelled run itself, by stage, and asks for no line after Done.
    case Result::Cancelled:
    case Result::Done:
      break;
  }
  return {};
}

}  // namespace

std::vector<uint32_t> EraseAddresses(const MemoryDownloadPlan& plan) {
  // Without regions there is one erase, even for empty content.
  if (plan.eraseRegion <= 0) return {plan.eraseAddress};
  std::vector<uint32_t> addresses;
  // One address per started region: 300000 bytes in steps of 131072 give three, empty content
  // none.
  for (int64_t start = 0; start < plan.content.length; start += plan.eraseRegion)
    addresses.push_back(static_cast<uint32_t>(plan.eraseAddress + start));
  return addresses;
}

MemoryDownloadResult MemoryDownload(command::Bench& bench, const MemoryDownloadPlan& plan) {
  command::LogSink& log = bench.log;
  log.LogText(plan.heading);
  log.LogText(QCoreApplication::translate("RecordLines", "正在擦除存储器..."));
  const Result erased = EraseAll(bench, plan);
  if (erased != Result::Done) {
    log.LogText(erased == Result::Cancelled ? QCoreApplication::translate("RecordLines", "擦除存储器已取消")
                                            : StoppedLine(erased));
    log.LogBlankLine();
    return erased;
  }
  if (plan.logEraseSuccess) log.LogText(QCoreApplication::translate("RecordLines", "擦除存储器成功"));

  log.LogText(QCoreApplication::translate("RecordLines", "正在写入存储器..."));
  const Result written = WriteAll(bench, plan);
  if (written == Result::Done) return written;
  log.LogText(written == Result::Cancelled ? QCoreApplication::translate("RecordLines", "写入存储器已取消")
                                           : StoppedLine(written));
  log.LogBlankLine();
  return written;
}

}  // namespace osd::memory
