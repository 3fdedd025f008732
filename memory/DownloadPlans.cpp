/*
 * Fills in the plan that MemoryDownload carries out, one function per target. The functions only
 * set fields and send nothing; selectors, addresses, waits and block size decide how the erase and
 * the writes run. In each plan the erase address and the base address are equal and must stay so,
 * or data would land on memory that was not erased.
 */
#include "memory/DownloadPlans.h"

#include <QCoreApplication>

namespace osd::memory {

MemoryDownloadPlan ExternalFontPlan(int memoryCapacity, MemoryContent content) {
  MemoryDownloadPlan plan;
  plan.heading = QCoreApplication::translate("RecordHeadings", "【外部字库下载命令】");
  plan.eraseSelector = MemorySelector::ExternalWhole;
  plan.eraseAddress = 0;
  // The timeout comes in seconds and the plan counts milliseconds: 40 s becomes 40000.
  plan.eraseWaitMs = EraseTimeoutSeconds(memoryCapacity) * 1000;
  plan.logEraseSuccess = true;
  plan.writeSelector = MemorySelector::ExternalWrite;
  plan.baseAddress = 0;
  plan.blockSize = memory::kExternalBlock;
  plan.content = content;
  return plan;
}

MemoryDownloadPlan InternalFontPlan(MemoryContent content) {
  MemoryDownloadPlan plan;
  plan.heading = QCoreApplication::translate("RecordHeadings", "【内部字库下载命令】");
  plan.eraseSelector = MemorySelector::Internal;
  plan.eraseAddress = memory::kInternalFontAddress;
  // EraseAddresses steps by this through content.length, so the length must be set before the run:
  // 200000 bytes give erases at 0x014000 and 0x034000.
  plan.eraseRegion = memory::kInternalEraseRegion;
  plan.eraseWaitMs = memory::kInternalEraseWaitMs;
  // The record goes from the erasing line straight to the writing line.
  plan.logEraseSuccess = false;
  plan.writeSelector = MemorySelector::Internal;
  plan.baseAddress = memory::kInternalFontAddress;
  plan.blockSize = memory::kInternalBlock;
  plan.content = content;
  return plan;
}

MemoryDownloadPlan FileDownloadPlan(uint32_t address, MemoryContent content) {
  MemoryDownloadPlan plan;
  plan.heading = QCoreApplication::translate("RecordHeadings", "【文件下载命令】");
  plan.eraseSelector = MemorySelector::ExternalFile;
  plan.eraseAddress = address;
  plan.eraseWaitMs = memory::kFileEraseWaitMs;
  plan.logEraseSuccess = true;
  plan.writeSelector = MemorySelector::ExternalWrite;
  plan.baseAddress = address;
  plan.blockSize = memory::kExternalBlock;
  plan.content = content;
  return plan;
}

MemoryDownloadPlan StaticProgramPlan(MemoryContent content) {
  MemoryDownloadPlan plan;
  plan.heading = QCoreApplication::translate("RecordHeadings", "【下载静态命令】");
  plan.eraseSelector = MemorySelector::Internal;
  plan.eraseAddress = memory::kStaticProgramAddress;
  plan.eraseWaitMs = memory::kInternalEraseWaitMs;
  plan.logEraseSuccess = true;
  plan.writeSelector = MemorySelector::Internal;
  plan.baseAddress = memory::kStaticProgramAddress;
  plan.blockSize = memory::kInternalBlock;
  plan.content = content;
  return plan;
}

}  // namespace osd::memory
