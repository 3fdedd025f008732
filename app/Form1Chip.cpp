// Device search, control and version commands, parameters and the clock.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "app/Form1.h"
#include "chip/ClockCommand.h"
#include "chip/ControlCommand.h"
#include "chip/DeviceSearch.h"
#include "chip/DisplayParameters.h"
#include "chip/VersionCommand.h"

namespace osd::app {

namespace {

// Turns the buttons of the left column into chip operations. A command handler makes its own
// bench, passes it to a chip function with the control values that function needs, and shows the
// result if there is one. The two default buttons make no bench: they only fill the parameter
// fields through ShowParameters, and BtnConfigCmdClick later reads those fields and sends them.
QStringList ItemTexts(const QComboBox* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  return texts;
}

void ShowParameters(TForm1& form, const chip::ParameterFields& fields) {
  form.EditRowOffsetEx->setText(fields.rowOffsetEx);
  form.EditColumnOffsetEx->setText(fields.columnOffsetEx);
  form.EditRowOffsetIn->setText(fields.rowOffsetIn);
  form.EditColumnOffsetIn->setText(fields.columnOffsetIn);
  form.CheckResp->setChecked(fields.priority);
  form.CheckEnable->setChecked(fields.enable);
}

}  // namespace

void TForm1::BtnSearchCmdClick() {
  command::Bench bench = MakeBench();
  const auto found = chip::SearchDevice(bench, ItemTexts(UartPort), ItemTexts(UartBaud));
  // Without a result the three lists keep their selection. Otherwise the port and rate indexes
  // refer to the item texts passed in, so those must be given in list order.
  if (!found) return;
  ComboType->setCurrentIndex(found->capacityCode);
  UartPort->setCurrentIndex(found->portIndex);
  UartBaud->setCurrentIndex(found->rateIndex);
}

void TForm1::BtnControlCmdClick() {
  command::Bench bench = MakeBench();
  chip::SendControlCommand(bench, {ComboCmd->currentIndex()});
}

void TForm1::BtnVersionClick() {
  command::Bench bench = MakeBench();
  if (const auto version = chip::ReadChipVersion(bench)) EditVersion->setText(*version);
}

void TForm1::BtnConfigPalClick() { ShowParameters(*this, chip::PalDefaults(*this)); }

void TForm1::BtnConfigNtscClick() { ShowParameters(*this, chip::NtscDefaults(*this)); }

void TForm1::BtnConfigCmdClick() {
  command::Bench bench = MakeBench();
  // These values go by position: external offsets before internal ones, enable before priority.
  // The four offsets are all texts, so a swap would still compile.
  chip::SendParameters(bench, {EditRowOffsetEx->text(), EditColumnOffsetEx->text(), EditRowOffsetIn->text(),
                               EditColumnOffsetIn->text(), CheckEnable->isChecked(), CheckResp->isChecked()});
}

void TForm1::BtnSetTimeCmdClick() {
  command::Bench bench = MakeBench();
  chip::SendClock(bench);
}

}  // namespace osd::app
