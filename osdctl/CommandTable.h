#pragma once
#include <QImage>
#include <QString>
#include <functional>
#include <optional>

#include "command/Bench.h"
#include "memory/StaticProgram.h"
#include "osdctl/Invocation.h"

namespace osd::osdctl {

// Where the command runs: the port and rate found by the search or given,
// and the memory size when the search's probe learned it.
struct Connection {
  QString port;
  int rate = 0;
  int memoryCapacity = 0;  // ComboType's code; 0 when not probed
};

// What a command made of its inputs before the port was used.
struct Prepared {
  QImage picture;                                // picture, screen
  std::optional<memory::StaticProgram> program;  // program
};

enum class Result { Done, Failed, Cancelled };

// What one command of osdctl does, with the window's command functions.
struct CommandEntry {
  // The search's probe must run even when --port and --baud are given.
  bool needsMemorySize = false;
  // The status message is printed after a success (search and version print
  // only their answer).
  bool printsStatus = true;
  // Reads and checks the inputs that need no chip, sending nothing; false
  // once the status shows the refusal. The bench has no port chosen yet.
  std::function<bool(Invocation&, command::Bench&, Prepared&)> prepare;
  // Runs the command on the bench of the connection; answer is what it
  // prints on success besides the status.
  std::function<Result(const Invocation&, const Connection&, command::Bench&, Prepared&, QString& answer)> run;
};

const CommandEntry& CommandFor(CommandKind kind);

}  // namespace osd::osdctl
