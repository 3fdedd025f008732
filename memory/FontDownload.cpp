/*
 * Checks a font library file and downloads it to external or internal memory. A download first
 * runs the checks that need no file, then opens the file and tests its length and header, and
 * hands the still open file to Run, which opens the port, locks the window and lets MemoryDownload
 * erase and write. Refusals before Run go to the status line, and no command has been sent by
 * then. The checks can also be called alone, to test a rate or a file early; the download repeats
 * them.
 */
#include "memory/FontDownload.h"

#include <QCoreApplication>
#include <QFile>
#include <array>
#include <functional>

#include "command/PortGuards.h"
#include "link/RegularFile.h"
#include "command/Transaction.h"
#include "memory/DownloadPlans.h"

namespace osd::memory {

namespace {

constexpr int kMinRate = 57600;
constexpr int kHeaderSize = 16;
constexpr int64_t kExternalMinBytes = 4096;
constexpr int64_t kExternalRedrawBytes = 16384;
constexpr int kInternalRedrawBlocks = 10;

// The checks before a download, then the download itself.
QString CheckName() { return QCoreApplication::translate("CommandNames", "字库下载"); }
QString CommandName() { return QCoreApplication::translate("CommandNames", "字库下载命令"); }

void Refuse(command::StatusSink& status, const QString& reason) {
  status.ShowStatus(command::msg::Failed(CheckName(), reason));
}

QString InvalidFile() { return QCoreApplication::translate("CommandReasons", "无效的字库文件"); }

bool HeaderIsValid(QFile& file) {
  std::array<uint8_t, kHeaderSize> header{};
  // This moves the file position past the header; WriteAll seeks back to 0 so that the header is
  // sent too.
  const qint64 got = file.read(reinterpret_cast<char*>(header.data()), kHeaderSize);
  return got > 0 && IsFontHeader(header.data(), static_cast<int>(got));
}

int Percent(int64_t acknowledged, int64_t length) {
  // Multiplied before dividing, in 64 bits: 16384 of 65536 bytes give 25. A length of 0 counts as
  // finished, which avoids dividing by zero.
  return length > 0 ? static_cast<int>(acknowledged * 100 / length) : 100;
}

void ShowPercent(command::Bench& bench, int percent) {
  bench.status.ShowStatus(QCoreApplication::translate("CommandMessages", "正在进行字库下载... %1%").arg(percent));
  bench.desktop.ShowProgress(percent);
}

// Steps shared by both targets once the file has passed its checks: open the
// port, lock the window, run the plan with its progress, report.
MemoryOutcome Run(command::Bench& bench, QFile& file, MemoryDownloadPlan plan,
                  std::function<bool(int64_t acknowledged, int block)> redrawAt) {
  command::OpenedPort port(bench);
  if (!port.IsOpen()) return {};
  // Taken once, so the plan and the percentages share one total even if the file changes; a file
  // that gets shorter ends in ContentEnded.
  const int64_t length = file.size();
  ShowPercent(bench, 0);
  command::LockedWindow lock(bench.desktop);
  // The erase may take many seconds; let the locked window and 0% show first.
  bench.desktop.ProcessPaintEvents();

  // The plan arrives with empty content. It must be set before MemoryDownload, which takes the end
  // of writing, and for internal memory the erase addresses, from its length.
  plan.content = MemoryContent::FromFile(file, length);
  plan.progress = [&](int64_t acknowledged, int block) {
    if (!redrawAt(acknowledged, block)) return;
    ShowPercent(bench, Percent(acknowledged, length));
    bench.desktop.ProcessPendingEvents();
  };
  const MemoryDownloadResult result = MemoryDownload(bench, plan);
  file.close();
  // Closed here rather than left to the destructor: lock is destroyed before port, so the window
  // would otherwise be usable again while the port was still open.
  port.Close();

  switch (result) {
    case MemoryDownloadResult::Done:
      // MemoryDownload records why a run stopped but leaves success to its caller, so only this
      // case writes to the record.
      bench.log.LogText(QCoreApplication::translate("RecordLines", "写入存储器成功"));
      bench.log.LogBlankLine();
      bench.status.ShowStatus(command::msg::Succeeded(CommandName()));
      break;
    case MemoryDownloadResult::EraseRefused:
      bench.status.ShowStatus(
          command::msg::Failed(CommandName(), QCoreApplication::translate("CommandReasons", "擦除存储器失败")));
      break;
    case MemoryDownloadResult::WriteRefused:
      bench.status.ShowStatus(
          command::msg::Failed(CommandName(), QCoreApplication::translate("CommandReasons", "写入存储器失败")));
      break;
    case MemoryDownloadResult::ContentEnded:
      bench.status.ShowStatus(command::msg::Failed(
          CommandName(), QCoreApplication::translate("CommandReasons", "字库文件在下载过程中变短或无法读取")));
      break;
    case MemoryDownloadResult::Cancelled:
      bench.status.ShowStatus(QCoreApplication::translate("CommandMessages", "字库下载已取消"));
      break;
  }
  return {.bringToFront = true,
          .done = result == MemoryDownloadResult::Done,
          .cancelled = result == MemoryDownloadResult::Cancelled};
}

// The file checks that need no memory size: it opens, and its length and
// header are those of a library for target. False once the refusal is shown.
bool OpenFontFile(command::StatusSink& status, FontTarget target, const QString& path, QFile& file) {
  file.setFileName(path);
  if (!link::OpenRegularFile(file)) {
    Refuse(status, QCoreApplication::translate("CommandReasons", "打开字库文件失败"));
    return false;
  }
  // External libraries have only a lower limit here; the upper one depends on the memory's
  // capacity and is tested in DownloadExternalFont.
  const bool lengthFits = target == FontTarget::External ? file.size() >= kExternalMinBytes
                                                         : file.size() <= memory::kInternalFontMaxBytes;
  if (!lengthFits || !HeaderIsValid(file)) {
    Refuse(status, InvalidFile());
    return false;
  }
  return true;
}

// The checks before the file and the file's own checks, common to both
// targets. False when the command must end (refused with its message shown).
bool CheckAndOpen(command::Bench& bench, FontTarget target, const FontDownloadInputs& inputs, QFile& file) {
  if (const auto refusal = CheckFontDownload(target, bench.rate, inputs.memoryCapacity)) {
    bench.status.ShowStatus(*refusal);
    return false;
  }
  return OpenFontFile(bench.status, target, inputs.path, file);
}

}  // namespace

bool IsFontHeader(const uint8_t* bytes, int count) {
  // The count is tested first, so a file of fewer than four bytes fails without its missing bytes
  // being looked at.
  return count >= 4 && bytes[0] >= 12 && bytes[0] <= 48 && bytes[1] == 'O' && bytes[2] == 'S' && bytes[3] == 'D';
}

std::optional<QString> CheckFontRate(int rate) {
  if (rate < kMinRate)
    return command::msg::Failed(
        CheckName(), QCoreApplication::translate("CommandReasons", "通信速率至少要设置为57600bps以减少下载时间"));
  return std::nullopt;
}

std::optional<QString> CheckFontDownload(FontTarget target, int rate, int memoryCapacity) {
  // Tested before the rate, so with both wrong the missing memory is reported.
  if (target == FontTarget::External && memoryCapacity == 0)
    return command::msg::Failed(CheckName(), QCoreApplication::translate("CommandReasons", "没有外部存储器"));
  return CheckFontRate(rate);
}

bool CheckFontFile(command::StatusSink& status, FontTarget target, const QString& path) {
  QFile file;
  return OpenFontFile(status, target, path, file);
}

MemoryOutcome DownloadExternalFont(command::Bench& bench, const FontDownloadInputs& inputs) {
  QFile file;
  if (!CheckAndOpen(bench, FontTarget::External, inputs, file)) return {};
  // A file exactly as large as the memory passes.
  if (file.size() > ExternalMemoryBytes(inputs.memoryCapacity)) {
    Refuse(bench.status, QCoreApplication::translate("CommandReasons", "字库文件超过存储器容量"));
    return {};
  }
  // With 128-byte blocks this redraws after every 128th block, at 16384, 32768 and so on.
  return Run(bench, file, ExternalFontPlan(inputs.memoryCapacity, {}),
             [](int64_t acknowledged, int) { return acknowledged % kExternalRedrawBytes == 0; });
}

MemoryOutcome DownloadInternalFont(command::Bench& bench, const FontDownloadInputs& inputs) {
  QFile file;
  if (!CheckAndOpen(bench, FontTarget::Internal, inputs, file)) return {};
  // block is the size just written: blocks of 240 redraw at 2400, 4800 and so on. A shorter last
  // block changes the divisor, so 5000 bytes end with 5000 % 2000 = 1000 and no redraw.
  return Run(bench, file, InternalFontPlan({}),
             [](int64_t acknowledged, int block) { return acknowledged % (kInternalRedrawBlocks * block) == 0; });
}

}  // namespace osd::memory
