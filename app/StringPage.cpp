/*
 * Lays out the controls for a string overlay and sends their contents to overlay::SendString on a
 * click. Build makes the controls, Own then shows their texts in the current language, and the
 * signals are connected last. The two scroll bars copy their values into the labels beside them.
 * The page keeps no values apart from the controls, so a click sends what they hold at that
 * moment.
 */
#include "app/StringPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/ControlFactory.h"
#include "overlay/DisplayAttributes.h"
#include "overlay/StringOverlay.h"

namespace osd::app {

using namespace controls;

StringPage::StringPage(PageContext& context) : context_(context) {
  setObjectName(QStringLiteral("TabString"));
  Build();
  // Own shows the texts at once and reaches only widgets already inside the page, so it has to
  // follow Build.
  shown::Own(this);
  // The signals need the controls that Build made. valueChanged comes only with a change, so the
  // labels' first texts are those given by SpacingLabel.
  connect(ScrollStringColumn, &QScrollBar::valueChanged, this, &StringPage::ScrollStringColumnChange);
  connect(ScrollStringRow, &QScrollBar::valueChanged, this, &StringPage::ScrollStringRowChange);
  connect(BtnStringCmd, &QPushButton::clicked, this, &StringPage::BtnStringCmdClick);
}

void StringPage::Build() {
  // Giving the layout this page as parent makes the page the Qt parent of the widgets placed in
  // it, which also lets Own find them.
  auto* page = new QVBoxLayout(this);

  auto* textRow = new QHBoxLayout;
  EditString = Edit("EditString", QString(), overlay::kMaxStringBytes);
  textRow->addWidget(Label(QT_TR_NOOP("待叠加字符串：")));
  textRow->addWidget(EditString, 1);
  page->addLayout(textRow);

  auto* place = Group(QT_TR_NOOP("叠加区域"));
  auto* rect = new QGridLayout(place);
  EditStringLeft = AddEdit(rect, 0, 0, "EditStringLeft", QT_TR_NOOP("左上角X坐标："), QStringLiteral("10"), 3);
  EditStringTop = AddEdit(rect, 0, 1, "EditStringTop", QT_TR_NOOP("左上角Y坐标："), QStringLiteral("10"), 3);
  EditStringRight = AddEdit(rect, 1, 0, "EditStringRight", QT_TR_NOOP("右下角X坐标："), QStringLiteral("566"), 3);
  EditStringBottom = AddEdit(rect, 1, 1, "EditStringBottom", QT_TR_NOOP("右下角Y坐标："), QStringLiteral("502"), 3);
  page->addWidget(place);

  auto* look = Group(QT_TR_NOOP("显示属性"));
  auto* attrs = new QGridLayout(look);
  // The captions go in as a function, not as a finished list, so they can be made again in another
  // language.
  ComboStringSize =
      AddList(attrs, 0, 0, "ComboStringSize", QT_TR_NOOP("字体大小："), shown::Items(overlay::MagnificationCaptions), 1);
  ComboStringFont =
      AddList(attrs, 0, 1, "ComboStringFont", QT_TR_NOOP("字库选择："), shown::Items(overlay::FontMatrixCaptions), 0);
  ComboStringColor =
      AddList(attrs, 1, 0, "ComboStringColor", QT_TR_NOOP("显示颜色："), shown::Items(overlay::ColorModeCaptions), 0);
  CheckStringEnter = Check("CheckStringEnter", QT_TR_NOOP("自动换行"), true);
  CheckStringAlign = Check("CheckStringAlign", QT_TR_NOOP("自动对齐"), true);
  auto* checks = new QHBoxLayout;
  checks->addWidget(CheckStringEnter);
  checks->addWidget(CheckStringAlign);
  // Column 3 puts the check boxes above the row spacing controls, which take cell (2, 3).
  attrs->addLayout(checks, 1, 3);

  ScrollStringColumn = SpacingScroll("ScrollStringColumn");
  LabelStringColumn = SpacingLabel("LabelStringColumn");
  ScrollStringRow = SpacingScroll("ScrollStringRow");
  LabelStringRow = SpacingLabel("LabelStringRow");
  auto* columnSpacing = new QHBoxLayout;
  // The stretch of 1 gives spare width to the scroll bar, while the label keeps to its own size.
  columnSpacing->addWidget(ScrollStringColumn, 1);
  columnSpacing->addWidget(LabelStringColumn);
  auto* rowSpacing = new QHBoxLayout;
  rowSpacing->addWidget(ScrollStringRow, 1);
  rowSpacing->addWidget(LabelStringRow);
  attrs->addWidget(Label(QT_TR_NOOP("字符列间距：")), 2, 0, Qt::AlignRight);
  attrs->addLayout(columnSpacing, 2, 1);
  attrs->addWidget(Label(QT_TR_NOOP("字符行间距：")), 2, 2, Qt::AlignRight);
  attrs->addLayout(rowSpacing, 2, 3);
  page->addWidget(look);

  BtnStringCmd = Button("BtnStringCmd", QT_TR_NOOP("字符串叠加"));
  page->addWidget(BtnStringCmd, 0, Qt::AlignRight);
  // Takes up the spare height, so the groups stay together at the top.
  page->addStretch(1);
}

void StringPage::ScrollStringColumnChange() {
  // Only for display: moving the bar to 3 shows "3", but the click handler reads the bar and not
  // this label.
  LabelStringColumn->setText(QString::number(ScrollStringColumn->value()));
}

void StringPage::ScrollStringRowChange() { LabelStringRow->setText(QString::number(ScrollStringRow->value())); }

void StringPage::BtnStringCmdClick() {
  command::Bench bench = context_.MakeBench();
  // The values are matched by position, and the row spacing goes before the column spacing; both
  // are plain numbers, so an exchange would still compile. The corners go as typed text, "10",
  // "10", "566" and "502" when untouched, because this page does not turn them into numbers.
  overlay::SendString(bench, {EditString->text(),
                              EditStringLeft->text(),
                              EditStringTop->text(),
                              EditStringRight->text(),
                              EditStringBottom->text(),
                              {CheckStringEnter->isChecked(), CheckStringAlign->isChecked(),
                               ComboStringSize->currentIndex(), ComboStringFont->currentIndex(),
                               ComboStringColor->currentIndex()},
                              ScrollStringRow->value(),
                              ScrollStringColumn->value()});
}

}  // namespace osd::app
