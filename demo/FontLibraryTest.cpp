/*
 * Turns the chosen font, colour and area into one long string command and sends it after a screen
 * clear. The payload is built in the order it is sent: two attribute bytes, four corner words,
 * then the character codes.
 */
#include "demo/FontLibraryTest.h"

#include <QCoreApplication>

#include "command/Transaction.h"
#include "link/Protocol.h"
#include "overlay/DisplayAttributes.h"
#include "overlay/OverlayCommand.h"
#include "text/IntegerText.h"

namespace osd::demo {

namespace {

constexpr int kFirstTrail = 0x40;
constexpr int kCodes = 192;  // trail bytes 0x40 .. 0xFF
constexpr int kBottom = 479;
constexpr int kFont24 = 1;

}  // namespace

std::vector<uint8_t> LibraryTestPayload(const LibraryTestFields& fields) {
  // Any font value other than 1 is treated as the 16-dot font.
  const bool font24 = fields.font == kFont24;
  std::vector<uint8_t> payload{
      overlay::TextAttributes({.autoWrap = true,
                               .magnification = font24 ? 0 : 1,
                               .fontMatrix = font24 ? 1 : 0,
                               .colorMode = fields.colorMode}),
      font24 ? overlay::CharSpacing(14, 12) : overlay::CharSpacing(6, 4)};
  for (int corner : {0, 0, link::kFieldWidth - 1, kBottom}) overlay::AppendWord(payload, corner);
  // Text that is no integer gives area 0, and a larger number keeps only its low byte; "0x81"
  // gives 129.
  const auto area = static_cast<uint8_t>(text::IntegerText(fields.areaCode).value_or(0));
  // Area byte first, then trail byte: 81 40, 81 41, up to 81 FF, which is 384 bytes after the 10
  // before them.
  for (int j = 0; j < kCodes; ++j) payload.insert(payload.end(), {area, static_cast<uint8_t>(kFirstTrail + j)});
  return payload;
}

bool RunLibraryTest(command::Bench& bench, const LibraryTestFields& fields, const ClearScreen& clearScreen) {
  // Runs before the transaction below exists, because clearing opens the port for itself.
  clearScreen();
  command::CommandStyle style;
  style.operation = QCoreApplication::translate("CommandNames", "字符叠加命令");
  style.recordHeading = false;
  style.recordFrames = false;
  return command::RunCommand(bench, style, link::kString, LibraryTestPayload(fields));
}

}  // namespace osd::demo
