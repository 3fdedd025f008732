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

// Why no download can run at rate: below 57600. Nothing when it may.
std::optional<QString> CheckFontRate(int rate);

// The checks of the chosen file that need no memory size, in the window's
// order: it opens ("打开字库文件失败"), then its length and header suit target
// ("无效的字库文件"). False once the status shows the refusal. The download
// checks them again; a front end that learns the memory size from the chip
// runs them first, so a bad file is refused before anything is sent.
bool CheckFontFile(command::StatusSink& status, FontTarget target, const QString& path);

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
