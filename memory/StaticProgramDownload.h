#pragma once
#include <QString>

#include "command/Bench.h"
#include "memory/MemoryOutcome.h"

namespace osd::memory {

struct StaticProgramInputs {
  QString appDirectory;  // where "User.cfg" is written
};

// Asks for a static command file, builds the power-up program from it, saves
// it as "User.cfg" (through a temporary file, so a failed write leaves the
// old one whole) and, if the user agrees, downloads it into internal memory.
// The download runs with the window locked and can be cancelled. After the
// file is written the outcome goes only to the communication record; the
// status line shows only failures up to then, a port that cannot be opened
// and "下载已取消".
MemoryOutcome GenerateAndDownloadStaticProgram(command::Bench& bench, const StaticProgramInputs& inputs);

}  // namespace osd::memory
