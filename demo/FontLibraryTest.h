#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "command/Bench.h"
#include "demo/DemoRun.h"

namespace osd::demo {

// The hidden font library test: one string of the 192 two-byte codes of a
// GBK area (trail bytes 0x40..0xFF, unassigned ones included) over the whole
// screen, so a downloaded library can be checked character by character.

// Its controls on the page "其他应用&&演示"; the start values are the window's.
struct LibraryTestFields {
  int colorMode = 2;                          // ComboUserLibColor
  int font = 0;                               // ComboUserLibFont: 16 dots 0, 24 dots 1
  QString areaCode = QStringLiteral("0x81");  // ComboUserLibBlock's item, "0x81" .. "0xFE"
};

// The string command's payload: wrapped, unaligned text, doubled 16-dot
// characters spaced 6 rows and 4 columns or plain 24-dot ones spaced 14 and
// 12, in 0,0 .. 575,479, then the area's codes. 394 bytes, so the frame
// carries its length in 11 bits.
std::vector<uint8_t> LibraryTestPayload(const LibraryTestFields& fields);

// Clears the screen (always; whatever that outcome), then sends the string in
// one transaction that records only its closing blank line, reporting as the
// string command does. True when the chip acknowledged it.
bool RunLibraryTest(command::Bench& bench, const LibraryTestFields& fields, const ClearScreen& clearScreen);

}  // namespace osd::demo
