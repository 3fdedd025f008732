/*
 * Builds the power-up program from a command file and puts it into internal memory, in two
 * separate steps. GenerateStaticProgram reads the file, builds the image, saves it and returns it;
 * DownloadStaticProgram sends that image, so it comes second. The first step opens no port, and a
 * refusal in it goes to the status line and ends it with nullopt.
 */
#include "memory/StaticProgramDownload.h"

#include <QCoreApplication>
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

void Refuse(command::Bench& bench, const QString& reason) {
  bench.status.ShowStatus(command::msg::Failed(QCoreApplication::translate("CommandNames", "生成静态命令"), reason));
}

// The chosen file's bytes, read into the frame buffer; nullopt once the
// refusal is shown.
std::optional<std::span<const uint8_t>> ReadCommandFile(command::Bench& bench, const QString& path) {
  QFile file(path);
  if (!link::OpenRegularFile(file)) {
    Refuse(bench, QCoreApplication::translate("CommandReasons", "打开命令文件失败"));
    return std::nullopt;
  }
  const qint64 size = file.size();
  // The size must be checked before the read, which writes straight into the frame buffer. An
  // empty file is refused as well.
  if (size <= 0 || size > kMaxCommandFileBytes) {
    Refuse(bench, QCoreApplication::translate("CommandReasons", "无效的命令文件"));
    return std::nullopt;
  }
  if (file.read(reinterpret_cast<char*>(bench.frames.data()), size) != size) {
    Refuse(bench, QCoreApplication::translate("CommandReasons", "打开命令文件失败"));
    return std::nullopt;
  }
  // The bytes stay in bench.frames and are not copied, so they must be used before that buffer is
  // written again.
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
  // The new file takes its place only here, and commit also fails after an earlier write error, so
  // its result stands for the whole save.
  return file.commit();
}

}  // namespace

std::optional<StaticProgram> GenerateStaticProgram(command::Bench& bench, const StaticProgramInputs& inputs) {
  const auto text = ReadCommandFile(bench, inputs.path);
  if (!text) return std::nullopt;

  StaticProgram program = BuildStaticProgram(*text);
  if (program.status == StaticProgram::Status::TooLarge) {
    Refuse(bench, QCoreApplication::translate("CommandReasons", "命令文件太大"));
    return std::nullopt;
  }
  // Saving comes before the return, so a program handed to the caller is already on disk.
  if (!SaveImage(inputs.appDirectory, program)) {
    Refuse(bench, QCoreApplication::translate("CommandReasons", "生成静态命令文件失败"));
    return std::nullopt;
  }
  bench.log.LogText(QCoreApplication::translate("RecordLines", "生成静态命令成功"));
  bench.log.LogBlankLine();
  return program;
}

MemoryOutcome DownloadStaticProgram(command::Bench& bench, const StaticProgram& program) {
  command::OpenedPort port(bench);
  if (!port.IsOpen()) return {};
  MemoryDownloadResult result;
  {
    // The inner block ends the lock as soon as the download returns, before the port is closed and
    // the result is recorded.
    command::LockedWindow lock(bench.desktop);
    result = MemoryDownload(bench, StaticProgramPlan(MemoryContent::FromBytes(program.image)));
  }
  port.Close();
  // The remaining results need no text here, since MemoryDownload has already written the reason
  // to the record.
  if (result == MemoryDownloadResult::Done) {
    bench.log.LogText(QCoreApplication::translate("RecordLines", "下载静态命令成功"));
    bench.log.LogBlankLine();
  } else if (result == MemoryDownloadResult::Cancelled) {
    bench.status.ShowStatus(QCoreApplication::translate("CommandMessages", "下载已取消"));
  }
  return {.bringToFront = true,
          .done = result == MemoryDownloadResult::Done,
          .cancelled = result == MemoryDownloadResult::Cancelled};
}

}  // namespace osd::memory
