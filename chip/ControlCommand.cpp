#include "chip/ControlCommand.h"

#include "link/Transaction.h"

namespace osd::chip {

namespace {
constexpr uint8_t kSystemControl = 0x01;
}

bool SendControlCommand(link::Bench& bench, const ControlInputs& inputs) {
  link::CommandStyle style;
  style.operation = QStringLiteral("系统控制命令");
  const uint8_t payload[] = {static_cast<uint8_t>(inputs.command)};
  return link::RunCommand(bench, style, kSystemControl, payload);
}

}  // namespace osd::chip
