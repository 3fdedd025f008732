// Strings, areas, lines, circles, display memory, pictures, cursor,
// animation and the scrolling banner.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include "app/Form1.h"

namespace osd::app {

// Keeps the number labels in step with the two string scroll bars and offers presets for the area
// settings. The presets only change check boxes and coordinate fields.
void TForm1::ScrollStringColumnChange() { LabelStringColumn->setText(QString::number(ScrollStringColumn->value())); }
void TForm1::ScrollStringRowChange() { LabelStringRow->setText(QString::number(ScrollStringRow->value())); }
void TForm1::BtnStringCmdClick() {}

// Sets all four boxes, so the result does not depend on what was ticked before; BtnFillSetClick
// writes the exact opposite pattern.
void TForm1::BtnClearSetClick() {
  CheckClearFront->setChecked(true);
  CheckClearBack->setChecked(true);
  CheckFillFront->setChecked(false);
  CheckFillBack->setChecked(false);
}

void TForm1::BtnFillSetClick() {
  CheckClearFront->setChecked(false);
  CheckClearBack->setChecked(false);
  CheckFillFront->setChecked(true);
  CheckFillBack->setChecked(true);
}

// The corners are inclusive: 0 to 575 is 576 columns and 0 to 511 is 512 rows, the whole field
// that SetCoordinateDefaults also uses.
void TForm1::BtnScreenSetClick() {
  EditClearLeft->setText(QStringLiteral("0"));
  EditClearTop->setText(QStringLiteral("0"));
  EditClearRight->setText(QStringLiteral("575"));
  EditClearBottom->setText(QStringLiteral("511"));
}

void TForm1::BtnClearCmdClick() {}
void TForm1::BtnLineCmdClick() {}
void TForm1::BtnCircleCmdClick() {}
void TForm1::BtnDmaCmdClick() {}
void TForm1::BtnImageCmdClick() {}
void TForm1::BtnCursorCmdClick() {}
void TForm1::ListAviImageSelectItem() {}
void TForm1::ComboFrameColorChange() {}
void TForm1::BtnAviCmdClick() {}
void TForm1::BtnAdCmdClick() {}

}  // namespace osd::app
