#include "memory/StaticProgramDownload.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <optional>

#include "command/PortGuards.h"
#include "link/RegularFile.h"
#include "command/Transaction.h"
#include "memory/DownloadPlans.h"
#include "memory/StaticProgram.h"

namespace osd::memory {

namespace {

// The file is read into the frame buffer, which bounds it.
constexpr qint64 kMaxCommandFileBytes = link::FrameBuffer::kSize - 1;

const QString kCancelled = QStringLiteral("下载已取消");

void Refuse(command::Bench& bench, const QString& reason) {
  bench.status.ShowStatus(command::msg::Failed(QStringLiteral("生成静态命令"), reason));
}

// The chosen file's bytes, read into the frame buffer; nullopt once the
// refusal is shown.
std::optional<std::span<const uint8_t>> ReadCommandFile(command::Bench& bench, const QString& path) {
  QFile file(path);
  if (!link::OpenRegularFile(file)) {
    Refuse(bench, QStringLiteral("打开命令文件失败"));
    return std::nullopt;
  }
  const qint64 size = file.size();
  if (size <= 0 || size > kMaxCommandFileBytes) {
    Refuse(bench, QStringLiteral("无效的命令文件"));
    return std::nullopt;
  }
  if (file.read(reinterpret_cast<char*>(bench.frames.data()), size) != size) {
    Refuse(bench, QStringLiteral("打开命令文件失败"));
    return std::nullopt;
  }
  return std::span<const uint8_t>(bench.frames.data(), static_cast<size_t>(size));
}

bool SaveImage(const QString& appDirectory, const StaticProgram& program) {
  QSaveFile file(QDir(appDirectory).filePath(QStringLiteral("User.cfg")));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto size = static_cast<qint64>(program.image.size());
  if (file.write(reinterpret_cast<const char*>(program.image.data()), size) != size) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

MemoryOutcome Download(command::Bench& bench, const StaticProgram& program) {
  command::OpenedPort port(bench);
  if (!port.IsOpen()) return {};
  MemoryDownloadResult result;
  {
    command::LockedWindow lock(bench.desktop);
    result = MemoryDownload(bench, StaticProgramPlan(MemoryContent::FromBytes(program.image)));
  }
  port.Close();
  if (result == MemoryDownloadResult::Done) {
    bench.log.LogText(QStringLiteral("下载静态命令成功"));
    bench.log.LogBlankLine();
  } else if (result == MemoryDownloadResult::Cancelled) {
    bench.status.ShowStatus(kCancelled);
  }
  return {.bringToFront = true};
}

}  // namespace

MemoryOutcome GenerateAndDownloadStaticProgram(command::Bench& bench, const StaticProgramInputs& inputs) {
  const QString path = bench.desktop.OpenFileDialog(QStringLiteral("打开静态命令文件"), command::FileKind::Text);
  if (path.isEmpty()) return {};
  const auto text = ReadCommandFile(bench, path);
  if (!text) return {};

  const StaticProgram program = BuildStaticProgram(*text);
  if (program.status == StaticProgram::Status::TooLarge) {
    Refuse(bench, QStringLiteral("命令文件太大"));
    return {};
  }
  if (!SaveImage(inputs.appDirectory, program)) {
    Refuse(bench, QStringLiteral("生成静态命令文件失败"));
    return {};
  }
  bench.log.LogText(QStringLiteral("生成静态命令成功"));
  bench.log.LogBlankLine();

  if (!bench.desktop.AskOkCancel(QStringLiteral("已生成静态命令文件，是否立即下载？"))) return {};
  return Download(bench, program);
}

}  // namespace osd::memory
