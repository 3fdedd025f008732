#include "memory/FontDownload.h"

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

const QString kCheck = QStringLiteral("字库下载");
const QString kCommand = QStringLiteral("字库下载命令");

void Refuse(command::Bench& bench, const QString& reason) {
  bench.status.ShowStatus(command::msg::Failed(kCheck, reason));
}

QString InvalidFile() { return QStringLiteral("无效的字库文件"); }

bool HeaderIsValid(QFile& file) {
  std::array<uint8_t, kHeaderSize> header{};
  const qint64 got = file.read(reinterpret_cast<char*>(header.data()), kHeaderSize);
  return got > 0 && IsFontHeader(header.data(), static_cast<int>(got));
}

int Percent(int64_t acknowledged, int64_t length) {
  return length > 0 ? static_cast<int>(acknowledged * 100 / length) : 100;
}

void ShowPercent(command::Bench& bench, int percent) {
  bench.status.ShowStatus(QStringLiteral("正在进行字库下载... %1%").arg(percent));
  bench.desktop.ShowProgress(percent);
}

// Steps shared by both targets once the file has passed its checks: open the
// port, lock the window, run the plan with its progress, report.
MemoryOutcome Run(command::Bench& bench, QFile& file, MemoryDownloadPlan plan,
                  std::function<bool(int64_t acknowledged, int block)> redrawAt) {
  command::OpenedPort port(bench);
  if (!port.IsOpen()) return {};
  const int64_t length = file.size();
  ShowPercent(bench, 0);
  command::LockedWindow lock(bench.desktop);
  // The erase may take many seconds; let the locked window and 0% show first.
  bench.desktop.ProcessPaintEvents();

  plan.content = MemoryContent::FromFile(file, length);
  plan.progress = [&](int64_t acknowledged, int block) {
    if (!redrawAt(acknowledged, block)) return;
    ShowPercent(bench, Percent(acknowledged, length));
    bench.desktop.ProcessPendingEvents();
  };
  const MemoryDownloadResult result = MemoryDownload(bench, plan);
  file.close();
  port.Close();

  switch (result) {
    case MemoryDownloadResult::Done:
      bench.log.LogText(QStringLiteral("写入存储器成功"));
      bench.log.LogBlankLine();
      bench.status.ShowStatus(command::msg::Succeeded(kCommand));
      break;
    case MemoryDownloadResult::EraseRefused:
      bench.status.ShowStatus(command::msg::Failed(kCommand, QStringLiteral("擦除存储器失败")));
      break;
    case MemoryDownloadResult::WriteRefused:
      bench.status.ShowStatus(command::msg::Failed(kCommand, QStringLiteral("写入存储器失败")));
      break;
    case MemoryDownloadResult::Cancelled:
      bench.status.ShowStatus(QStringLiteral("字库下载已取消"));
      break;
  }
  return {.bringToFront = true};
}

// The dialog and the opening of the file, common to both targets. False when
// the handler must end (cancelled, or refused with its message shown).
bool ChooseAndOpen(command::Bench& bench, const QString& title, QFile& file) {
  const QString path = bench.desktop.OpenFileDialog(title, command::FileKind::Font);
  if (path.isEmpty()) return false;
  file.setFileName(path);
  if (!link::OpenRegularFile(file)) {
    Refuse(bench, QStringLiteral("打开字库文件失败"));
    return false;
  }
  return true;
}

}  // namespace

bool IsFontHeader(const uint8_t* bytes, int count) {
  return count >= 4 && bytes[0] >= 12 && bytes[0] <= 48 && bytes[1] == 'O' && bytes[2] == 'S' && bytes[3] == 'D';
}

MemoryOutcome DownloadExternalFont(command::Bench& bench, const FontDownloadInputs& inputs) {
  if (inputs.memoryCapacity == 0) {
    Refuse(bench, QStringLiteral("没有外部存储器"));
    return {};
  }
  if (bench.rate < kMinRate) {
    Refuse(bench, QStringLiteral("通信速率至少要设置为57600bps以减少下载时间"));
    return {};
  }
  QFile file;
  if (!ChooseAndOpen(bench, QStringLiteral("打开外部字库文件"), file)) return {};
  if (file.size() < kExternalMinBytes || !HeaderIsValid(file)) {
    Refuse(bench, InvalidFile());
    return {};
  }
  if (file.size() > ExternalMemoryBytes(inputs.memoryCapacity)) {
    Refuse(bench, QStringLiteral("字库文件超过存储器容量"));
    return {};
  }
  return Run(bench, file, ExternalFontPlan(inputs.memoryCapacity, {}),
             [](int64_t acknowledged, int) { return acknowledged % kExternalRedrawBytes == 0; });
}

MemoryOutcome DownloadInternalFont(command::Bench& bench, const FontDownloadInputs& inputs) {
  if (bench.rate < kMinRate) {
    Refuse(bench, QStringLiteral("通信速率至少要设置为57600bps以减少下载时间"));
    return {};
  }
  QFile file;
  if (!ChooseAndOpen(bench, QStringLiteral("打开内部字库文件"), file)) return {};
  if (file.size() > memory::kInternalFontMaxBytes || !HeaderIsValid(file)) {
    Refuse(bench, InvalidFile());
    return {};
  }
  return Run(bench, file, InternalFontPlan({}),
             [](int64_t acknowledged, int block) { return acknowledged % (kInternalRedrawBlocks * block) == 0; });
}

}  // namespace osd::memory
