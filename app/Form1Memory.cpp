// Font library downloads and the power-up command program.
#include <QComboBox>

#include "app/Form1.h"
#include "memory/FontDownload.h"
#include "memory/StaticProgramDownload.h"

namespace {

void Finish(TForm1& window, const MemoryOutcome& outcome) {
  if (!outcome.bringToFront) return;
  window.raise();
  window.activateWindow();
}

}  // namespace

void TForm1::BtnFlashCmdClick() {
  Bench bench = MakeBench();
  Finish(*this, DownloadExternalFont(bench, {ComboType->currentIndex(), UartBaud->currentIndex()}));
}

void TForm1::BtnEepromCmdClick() {
  Bench bench = MakeBench();
  Finish(*this, DownloadInternalFont(bench, {ComboType->currentIndex(), UartBaud->currentIndex()}));
}

void TForm1::BtnUserStaticClick() {
  Bench bench = MakeBench();
  Finish(*this, GenerateAndDownloadStaticProgram(bench, {AppDirectory()}));
}
