// Font library downloads and the power-up command program.
#include "app/Form1.h"

void TForm1::BtnFlashCmdClick() {}
void TForm1::BtnEepromCmdClick() {}
void TForm1::BtnUserStaticClick() {}
