#pragma once
#include <QString>
#include <optional>

#include "command/Bench.h"
#include "memory/MemoryOutcome.h"
#include "memory/StaticProgram.h"

namespace osd::memory {

struct StaticProgramInputs {
  QString appDirectory;  // where "User.cfg" is written
  QString path;          // the static command file chosen
};

// Builds the power-up program from the command file and saves it as
// "User.cfg" (through a temporary file, so a failed write leaves the old one
// whole), then records "生成静态命令成功". Nothing once the status line shows
// why the file was refused or could not be saved.
std::optional<StaticProgram> GenerateStaticProgram(command::Bench& bench, const StaticProgramInputs& inputs);

// Downloads a generated program into internal memory, with the window locked;
// it can be cancelled. The outcome goes only to the communication record; the
// status line shows only a port that cannot be opened and "下载已取消".
MemoryOutcome DownloadStaticProgram(command::Bench& bench, const StaticProgram& program);

}  // namespace osd::memory
