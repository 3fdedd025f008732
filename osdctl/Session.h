#pragma once
#include <memory>
#include <optional>

#include "link/PortMap.h"
#include "osdctl/CommandTable.h"
#include "osdctl/ConsoleBench.h"

namespace osd::osdctl {

// One run of a command from the command line: prepares its inputs, finds the
// chip (or takes the port given), runs the command with the window's command
// function and prints the outcome.
class Session {
 public:
  explicit Session(Invocation invocation);

  // The exit status.
  int Run();

 private:
  std::optional<Connection> Connect(const CommandEntry& entry);
  int ListPorts();
  int Finish(const CommandEntry& entry, Result result, const QString& answer);
  int Fail(int status);

  Invocation invocation_;
  // One run of osdctl is one action: the system's ports are listed once.
  link::PortMap ports_;
  ConsoleBench console_;
};

}  // namespace osd::osdctl
