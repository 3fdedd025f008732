// Device search, control and version commands, parameters and the clock.
#include "app/Form1.h"

void TForm1::BtnSearchCmdClick() {}
void TForm1::BtnControlCmdClick() {}
void TForm1::BtnVersionClick() {}
void TForm1::BtnConfigPalClick() {}
void TForm1::BtnConfigNtscClick() {}
void TForm1::BtnConfigCmdClick() {}
void TForm1::BtnSetTimeCmdClick() {}
