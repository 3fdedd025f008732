/*
 * Sends the chosen item index as a one-byte command; RunCommand opens the port, exchanges the
 * frame, reports the outcome and closes again.
 */
#include "chip/ControlCommand.h"

#include <QCoreApplication>

#include "command/Transaction.h"
#include "link/Protocol.h"

namespace osd::chip {

bool SendControlCommand(command::Bench& bench, const ControlInputs& inputs) {
  command::CommandStyle style;
  style.operation = QCoreApplication::translate("CommandNames", "系统控制命令");
  const uint8_t payload[] = {static_cast<uint8_t>(inputs.command)};
  return command::RunCommand(bench, style, link::kSystemControl, payload);
}

}  // namespace osd::chip
