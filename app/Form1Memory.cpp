// Font library downloads and the power-up command program.
#include <QComboBox>

#include "app/Form1.h"
#include "memory/FontDownload.h"
#include "memory/StaticProgramDownload.h"

namespace osd::app {

namespace {

// Starts the font library and static program downloads from their buttons and passes each outcome
// to Finish, which brings the window to the front only when the outcome asks for it. The font
// downloads take the memory type from the current index of ComboType, the static program takes the
// application directory.
void Finish(TForm1& window, const memory::MemoryOutcome& outcome) {
  if (!outcome.bringToFront) return;
  window.raise();
  window.activateWindow();
}

}  // namespace

void TForm1::BtnFlashCmdClick() {
  command::Bench bench = MakeBench();
  Finish(*this, memory::DownloadExternalFont(bench, {ComboType->currentIndex()}));
}

void TForm1::BtnEepromCmdClick() {
  command::Bench bench = MakeBench();
  Finish(*this, memory::DownloadInternalFont(bench, {ComboType->currentIndex()}));
}

void TForm1::BtnUserStaticClick() {
  command::Bench bench = MakeBench();
  Finish(*this, memory::GenerateAndDownloadStaticProgram(bench, {AppDirectory()}));
}

}  // namespace osd::app
