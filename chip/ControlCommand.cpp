#include "chip/ControlCommand.h"

#include "link/Transaction.h"

namespace {
constexpr uint8_t kSystemControl = 0x01;
}

bool SendControlCommand(Bench& bench, const ControlInputs& inputs) {
  CommandStyle style;
  style.operation = QStringLiteral("系统控制命令");
  const uint8_t payload[] = {static_cast<uint8_t>(inputs.command)};
  return RunCommand(bench, style, kSystemControl, payload);
}
