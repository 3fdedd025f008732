// The information areas of the first overlay page and their command.
#include "app/Form1.h"

// Fills the information-area records and controls at start-up; until it does,
// the page shows the window's own defaults.
void TForm1::BlockAllInit() {}

void TForm1::BtnBlockCmdClick() {}
void TForm1::EditTextFileClick() {}
