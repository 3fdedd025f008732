// Every control event of the window and the handler it runs.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>

#include "app/ClickableLineEdit.h"
#include "app/DoubleClickPanel.h"
#include "app/Form1.h"

namespace osd::app {

// Binds the controls of the window to the form's handlers, using a table for the plain buttons and
// single connections for controls with other signals. It reads the widget pointers stored by the
// builders, so the whole window must be built first. It should run once, since a second run would
// connect the handlers again and each event would then run them twice.
void TForm1::ConnectEvents() {
  const std::pair<QPushButton*, void (TForm1::*)()> clicks[] = {
      {BtnSearchCmd, &TForm1::BtnSearchCmdClick},   {BtnControlCmd, &TForm1::BtnControlCmdClick},
      {BtnVersion, &TForm1::BtnVersionClick},       {BtnConfigPal, &TForm1::BtnConfigPalClick},
      {BtnConfigNtsc, &TForm1::BtnConfigNtscClick}, {BtnConfigCmd, &TForm1::BtnConfigCmdClick},
      {BtnSetTimeCmd, &TForm1::BtnSetTimeCmdClick}, {BtnFlashCmd, &TForm1::BtnFlashCmdClick},
      {BtnEepromCmd, &TForm1::BtnEepromCmdClick},   {BtnUserStatic, &TForm1::BtnUserStaticClick},
      {BtnBlockCmd, &TForm1::BtnBlockCmdClick},     {BtnStringCmd, &TForm1::BtnStringCmdClick},
      {BtnClearSet, &TForm1::BtnClearSetClick},     {BtnFillSet, &TForm1::BtnFillSetClick},
      {BtnScreenSet, &TForm1::BtnScreenSetClick},   {BtnClearCmd, &TForm1::BtnClearCmdClick},
      {BtnLineCmd, &TForm1::BtnLineCmdClick},       {BtnCircleCmd, &TForm1::BtnCircleCmdClick},
      {BtnDmaCmd, &TForm1::BtnDmaCmdClick},         {BtnImageCmd, &TForm1::BtnImageCmdClick},
      {BtnCursorCmd, &TForm1::BtnCursorCmdClick},   {BtnAviCmd, &TForm1::BtnAviCmdClick},
      {BtnAdCmd, &TForm1::BtnAdCmdClick},           {BtnUserFont, &TForm1::BtnUserFontClick},
      {BtnUserImage, &TForm1::BtnUserImageClick},   {BtnUserLibTest, &TForm1::BtnUserLibTestClick},
  };
  // The clicked signal carries a checked flag; the handlers take no argument, so Qt drops it.
  for (const auto& [button, handler] : clicks) connect(button, &QPushButton::clicked, this, handler);

  // A list's change is the user's choice of an item; selections made by the
  // program itself run no handler.
  for (QComboBox* combo : {ComboImageSelect, ComboLineWidth, ComboLineMode, ComboLineColor, ComboDmaColor,
                           ComboDmaMode, ComboDmaBreak, ComboDmaContinue, ComboUserImageColor, ComboUserLibBlock})
    connect(combo, &QComboBox::activated, this, &TForm1::ComboImageSelectChange);
  connect(ComboFrameColor, &QComboBox::activated, this, &TForm1::ComboFrameColorChange);

  // Unlike activated, valueChanged also fires when the program moves the bar, so the number label
  // follows either way. Setting the value the bar already has emits nothing.
  connect(ScrollStringColumn, &QScrollBar::valueChanged, this, &TForm1::ScrollStringColumnChange);
  connect(ScrollStringRow, &QScrollBar::valueChanged, this, &TForm1::ScrollStringRowChange);
  // The cast is not checked at run time. It relies on BuildPageBlock creating EditTextFile as a
  // ClickableLineEdit.
  connect(static_cast<ClickableLineEdit*>(EditTextFile), &ClickableLineEdit::clicked, this,
          &TForm1::EditTextFileClick);
  connect(ListAviImage, &QTreeWidget::itemSelectionChanged, this, &TForm1::ListAviImageSelectItem);
  // This cast likewise requires PanelUserLib to be created as a DoubleClickPanel.
  connect(static_cast<DoubleClickPanel*>(PanelUserLib), &DoubleClickPanel::doubleClicked, this,
          &TForm1::PanelUserLibDblClick);
}

}  // namespace osd::app
