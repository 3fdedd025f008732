/*
 * Builds the form for the overlay's offsets, enable and priority, and turns its four buttons into
 * chip commands. The two default buttons put the values of chip::PalDefaults or chip::NtscDefaults
 * into the form, and BtnConfigCmd passes on whatever the form holds at that moment. Every click
 * asks context_ for a new bench, so the PageContext must outlive the group.
 */
#include "app/ParameterGroup.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "app/ControlFactory.h"
#include "chip/ClockCommand.h"

namespace osd::app {

using namespace controls;

ParameterGroup::ParameterGroup(PageContext& context) : context_(context) {
  shown::KeepText(this, QT_TR_NOOP(" 参数设置 "));
  setObjectName(QStringLiteral("GroupConfig"));
  // Build has to come before the connects: until it has run, the button pointers are null.
  Build();
  shown::Own(this);
  connect(BtnConfigPal, &QPushButton::clicked, this, &ParameterGroup::BtnConfigPalClick);
  connect(BtnConfigNtsc, &QPushButton::clicked, this, &ParameterGroup::BtnConfigNtscClick);
  connect(BtnConfigCmd, &QPushButton::clicked, this, &ParameterGroup::BtnConfigCmdClick);
  connect(BtnSetTimeCmd, &QPushButton::clicked, this, &ParameterGroup::BtnSetTimeCmdClick);
}

void ParameterGroup::Build() {
  // The layout is installed on the group as it is made, so widgets added to it, also through the
  // nested button row, become the group's children and are deleted with it.
  auto* grid = new QGridLayout(this);
  grid->setVerticalSpacing(4);
  EditRowOffsetIn = AddEdit(grid, 0, 0, "EditRowOffsetIn", QT_TR_NOOP("内部行偏移："), QStringLiteral("8"), 2);
  EditColumnOffsetIn =
      AddEdit(grid, 0, 1, "EditColumnOffsetIn", QT_TR_NOOP("内部列偏移："), QStringLiteral("8"), 2);
  EditRowOffsetEx = AddEdit(grid, 1, 0, "EditRowOffsetEx", QT_TR_NOOP("外部行偏移："), QStringLiteral("8"), 2);
  EditColumnOffsetEx =
      AddEdit(grid, 1, 1, "EditColumnOffsetEx", QT_TR_NOOP("外部列偏移："), QStringLiteral("8"), 2);
  CheckEnable = Check("CheckEnable", QT_TR_NOOP("使能叠加"), true);
  CheckResp = Check("CheckResp", QT_TR_NOOP("叠加优先"), true);
  grid->addWidget(CheckEnable, 2, 0, 1, 2);
  grid->addWidget(CheckResp, 2, 2, 1, 2);
  BtnConfigPal = Button("BtnConfigPal", QT_TR_NOOP("PAL缺省"));
  BtnConfigNtsc = Button("BtnConfigNtsc", QT_TR_NOOP("NTSC缺省"));
  BtnConfigCmd = Button("BtnConfigCmd", QT_TR_NOOP("参数设置"));
  BtnSetTimeCmd = Button("BtnSetTimeCmd", QT_TR_NOOP("时间设置命令(取计算机当前时间)"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BtnConfigPal);
  buttons->addWidget(BtnConfigNtsc);
  buttons->addWidget(BtnConfigCmd);
  grid->addLayout(buttons, 3, 0, 1, 4);
  grid->addWidget(BtnSetTimeCmd, 4, 0, 1, 4);
  for (QLineEdit* edit : {EditRowOffsetIn, EditColumnOffsetIn, EditRowOffsetEx, EditColumnOffsetEx})
    edit->setMaximumWidth(50);
}

// Overwrites all six values, including what the user typed. The setters emit textChanged and
// toggled where a value differs, so anything listening to these controls hears a default being
// filled in just as it hears typing.
void ParameterGroup::ShowParameters(const chip::ParameterFields& fields) {
  EditRowOffsetEx->setText(fields.rowOffsetEx);
  EditColumnOffsetEx->setText(fields.columnOffsetEx);
  EditRowOffsetIn->setText(fields.rowOffsetIn);
  EditColumnOffsetIn->setText(fields.columnOffsetIn);
  CheckResp->setChecked(fields.priority);
  CheckEnable->setChecked(fields.enable);
}

void ParameterGroup::BtnConfigPalClick() { ShowParameters(chip::PalDefaults(context_.MakeBench().status)); }

void ParameterGroup::BtnConfigNtscClick() { ShowParameters(chip::NtscDefaults(context_.MakeBench().status)); }

void ParameterGroup::BtnConfigCmdClick() {
  command::Bench bench = context_.MakeBench();
  // The braces match by position: four texts, then two bools with enable before priority. Swapping
  // two of the same type would still compile and send the wrong values.
  chip::SendParameters(bench, {EditRowOffsetEx->text(), EditColumnOffsetEx->text(), EditRowOffsetIn->text(),
                               EditColumnOffsetIn->text(), CheckEnable->isChecked(), CheckResp->isChecked()});
}

void ParameterGroup::BtnSetTimeCmdClick() {
  command::Bench bench = context_.MakeBench();
  chip::SendClock(bench);
}

}  // namespace osd::app
