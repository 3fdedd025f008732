#pragma once
#include <QString>
#include <optional>

#include "command/Bench.h"
#include "memory/MemoryOutcome.h"

namespace osd::memory {

enum class FontTarget { External, Internal };

// What a font library download reads; the port and rate come with the Bench,
// and the rate must be 57600 at least.
struct FontDownloadInputs {
  int memoryCapacity = 0;  // ComboType's item index
  QString path;            // the font library file chosen
};

// Why a download to target cannot start whatever file is chosen: no external
// memory (external only), or a rate below 57600. Nothing when it may go on
// to the file.
std::optional<QString> CheckFontDownload(FontTarget target, int rate, int memoryCapacity);

// Checks the download (CheckFontDownload, then the file) and downloads the
// file whole, header included, to external memory (from address 0) or
// internal memory (from 0x014000). The window is disabled during the run,
// with the percentage in the status line and a progress bar, and can be
// cancelled ("字库下载已取消"); the file and the port are closed and the window
// enabled again on every path.
MemoryOutcome DownloadExternalFont(command::Bench& bench, const FontDownloadInputs& inputs);
MemoryOutcome DownloadInternalFont(command::Bench& bench, const FontDownloadInputs& inputs);

// A font library header: byte 0 in 12..48, then "OSD". Only the first four of
// its 16 bytes are checked.
bool IsFontHeader(const uint8_t* bytes, int count);

}  // namespace osd::memory
