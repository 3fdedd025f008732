// The demonstrations and the hidden font library test.
#include <QGroupBox>

#include "app/Form1.h"

namespace osd::app {

void TForm1::BtnUserFontClick() {}
void TForm1::BtnUserImageClick() {}
void TForm1::BtnUserLibTestClick() {}

void TForm1::PanelUserLibDblClick() { GroupUserLib->setVisible(GroupUserLib->isHidden()); }

}  // namespace osd::app
