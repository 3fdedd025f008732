/*
 * Checks a text area's file and address, then has MemoryDownload erase and write it. The file is
 * read whole into memory and closed before the first command goes out, so later changes to it
 * cannot reach the chip. Refusals go to the communication record and leave done false; a run that
 * stopped in MemoryDownload already has its lines there, so only success is added here.
 */
#include "memory/FileDownload.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <optional>

#include "command/PortGuards.h"
#include "link/RegularFile.h"
#include "command/Transaction.h"
#include "memory/DownloadPlans.h"
#include "text/IntegerText.h"

namespace osd::memory {

namespace {

constexpr qint64 kMaxFileBytes = 4096;

FileDownloadResult Refuse(command::Bench& bench, const FileDownloadInputs& inputs, const QString& reason) {
  bench.log.LogText(command::msg::Failed(QCoreApplication::translate("CommandNames", "文件下载"), reason));
  bench.log.LogBlankLine();
  return {.done = false, .textArea = inputs.textArea};
}

// The area's address with a "0x" put in front. The chip takes 24 bits; a
// larger address would wrap onto the font library at 0, so it is refused.
std::optional<uint32_t> AreaAddress(const QString& text, qint64 length) {
  const auto value = text::IntegerText(QStringLiteral("0x") + text);
  if (!value) return std::nullopt;
  const auto address = static_cast<uint32_t>(*value);
  // The last byte must fit as well: at 0xFFFFFF one byte passes and two are refused. length is
  // 64-bit, so the sum cannot wrap.
  if (address > memory::kLargestAddress || address + length - 1 > memory::kLargestAddress) return std::nullopt;
  return address;
}

}  // namespace

FileDownloadResult FileDownload(command::Bench& bench, const FileDownloadInputs& inputs) {
  if (inputs.memoryCapacity == 0)
    return Refuse(bench, inputs, QCoreApplication::translate("CommandReasons", "没有外部存储器"));

  QByteArray bytes;
  {
    QFile file(inputs.path);
    if (!link::OpenRegularFile(file))
      return Refuse(bench, inputs, QCoreApplication::translate("CommandReasons", "打开文件失败"));
    const qint64 size = file.size();
    if (size <= 0 || size > kMaxFileBytes)
      return Refuse(bench, inputs, QCoreApplication::translate("CommandReasons", "文件大小必须在1-4096字节之间"));
    bytes = file.read(size);
    // A file that shrank after size() was taken is refused rather than sent short.
    if (bytes.size() != size)
      return Refuse(bench, inputs, QCoreApplication::translate("CommandReasons", "打开文件失败"));
  }
  const auto address = AreaAddress(inputs.addressText, bytes.size());
  if (!address) return Refuse(bench, inputs, QCoreApplication::translate("CommandReasons", "存储器地址无效"));

  // Only a view of bytes, which must stay alive and unchanged until MemoryDownload returns.
  const auto content = std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()), bytes.size());
  FileDownloadResult result{.textArea = inputs.textArea, .bringToFront = true};
  MemoryDownloadResult written;
  {
    // The inner scope unlocks the window before the outcome is recorded.
    command::LockedWindow lock(bench.desktop);
    written = MemoryDownload(bench, FileDownloadPlan(*address, MemoryContent::FromBytes(content)));
  }
  result.cancelled = written == MemoryDownloadResult::Cancelled;
  if (written != MemoryDownloadResult::Done) return result;

  bench.log.LogText(QCoreApplication::translate("RecordLines", "文件下载成功"));
  bench.log.LogBlankLine();
  result.done = true;
  result.fileLength = static_cast<uint32_t>(bytes.size());
  return result;
}

}  // namespace osd::memory
