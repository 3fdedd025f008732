/*
 * Lays out three groups of controls, for areas, lines and display memory, and turns button clicks
 * into overlay commands. The controls are the only state: the preset buttons just rewrite them,
 * and a command button reads them at the moment of the click. Each command handler gets a new
 * Bench from context_ and passes the edit texts on as typed, with list choices as indexes or
 * numbers. Build must run before anything else touches the controls, since their pointers are null
 * until then.
 */
#include "app/ControlPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ControlFactory.h"
#include "app/ItemLists.h"
#include "link/Protocol.h"
#include "overlay/AreaCommands.h"
#include "overlay/DisplayMemory.h"

namespace osd::app {

using namespace controls;

namespace {

// " 1个像素" .. " 9个像素" (a leading blank keeps them aligned), then
// "10个像素" .. "63个像素".
QStringList LineWidths() {
  // Index i holds width i + 1. The translation context is written out because a free function has
  // no tr of the page; it must stay the class's full name to match the texts looked up through tr.
  QStringList list;
  for (int n = 1; n <= 63; ++n) list << QCoreApplication::translate("osd::app::ControlPage", "%1个像素").arg(n, 2);
  return list;
}

// The order matters: BtnDmaCmdClick sends the position in this list, not its text, so moving or
// inserting an item changes the mode that is sent.
QStringList DmaModes() {
  return {QCoreApplication::translate("osd::app::ControlPage", "直接覆盖"), QCoreApplication::translate("osd::app::ControlPage", "\"与\"运算"),
          QCoreApplication::translate("osd::app::ControlPage", "\"异或\"运算"), QCoreApplication::translate("osd::app::ControlPage", "\"或\"运算")};
}

// The edit's limit counts GBK bytes, and a hexadecimal digit is one such byte, so two digits per
// data byte give the limit. The start text "FF00" is four digits for two bytes.
constexpr int kDmaDataDigits = 2 * overlay::kMaxDmaBytes;  // as hexadecimal pairs

// The corners of the whole display field.
const QString kFieldRight = QString::number(link::kFieldWidth - 1);
// Coordinates start at 0, so the last row is the height less one, as the last column is the width
// less one.
const QString kFieldBottom = QString::number(link::kFieldHeight - 1);

}  // namespace

// Build comes first because connect needs the buttons and lists to exist. The page keeps only a
// reference to context, which must outlive it. Each list's connection holds its own copy of
// previewListChanged, so whatever that function refers to must live as long as the page.
ControlPage::ControlPage(PageContext& context, std::function<void()> previewListChanged) : context_(context) {
  setObjectName(QStringLiteral("TabControl"));
  Build();
  shown::Own(this);
  connect(BtnClearSet, &QPushButton::clicked, this, &ControlPage::BtnClearSetClick);
  connect(BtnFillSet, &QPushButton::clicked, this, &ControlPage::BtnFillSetClick);
  connect(BtnScreenSet, &QPushButton::clicked, this, &ControlPage::BtnScreenSetClick);
  connect(BtnClearCmd, &QPushButton::clicked, this, &ControlPage::BtnClearCmdClick);
  connect(BtnLineCmd, &QPushButton::clicked, this, &ControlPage::BtnLineCmdClick);
  connect(BtnDmaCmd, &QPushButton::clicked, this, &ControlPage::BtnDmaCmdClick);
  // A list's change is the user's choice of an item; selections made by the
  // program itself run no handler.
  for (QComboBox* list :
       {ComboLineWidth, ComboLineMode, ComboLineColor, ComboDmaColor, ComboDmaMode, ComboDmaBreak, ComboDmaContinue})
    connect(list, &QComboBox::activated, this, previewListChanged);
}

// Each group's layout is installed on the group and each group is added to the page's layout, so
// Qt's parent chain ends up owning the controls and the member pointers only refer to them.
void ControlPage::Build() {
  auto* page = new QVBoxLayout(this);

  auto* area = Group(QT_TR_NOOP("区域控制"));
  auto* areaGrid = new QGridLayout(area);
  // The start values equal the full-screen and clear presets together: the whole field, both clear
  // boxes ticked, both fill boxes empty. Pressing the area button right after start-up therefore
  // asks for a full clear.
  EditClearLeft = AddEdit(areaGrid, 0, 0, "EditClearLeft", QT_TR_NOOP("左上角X坐标："), QStringLiteral("0"), 3);
  EditClearTop = AddEdit(areaGrid, 0, 1, "EditClearTop", QT_TR_NOOP("左上角Y坐标："), QStringLiteral("0"), 3);
  EditClearRight = AddEdit(areaGrid, 1, 0, "EditClearRight", QT_TR_NOOP("右下角X坐标："), kFieldRight, 3);
  EditClearBottom = AddEdit(areaGrid, 1, 1, "EditClearBottom", QT_TR_NOOP("右下角Y坐标："), kFieldBottom, 3);
  CheckClearFront = Check("CheckClearFront", QT_TR_NOOP("清除前景色"), true);
  CheckClearBack = Check("CheckClearBack", QT_TR_NOOP("清除背景色"), true);
  CheckFillFront = Check("CheckFillFront", QT_TR_NOOP("填充前景色"), false);
  CheckFillBack = Check("CheckFillBack", QT_TR_NOOP("填充背景色"), false);
  auto* checks = new QHBoxLayout;
  for (QCheckBox* box : {CheckClearFront, CheckClearBack, CheckFillFront, CheckFillBack}) checks->addWidget(box);
  // Two pairs of caption and field fill columns 0 to 3, so the row of boxes spans four columns.
  areaGrid->addLayout(checks, 2, 0, 1, 4);
  BtnClearSet = Button("BtnClearSet", QT_TR_NOOP("设置清除"));
  BtnFillSet = Button("BtnFillSet", QT_TR_NOOP("设置填充"));
  BtnScreenSet = Button("BtnScreenSet", QT_TR_NOOP("设置全屏"));
  BtnClearCmd = Button("BtnClearCmd", QT_TR_NOOP("区域控制"));
  auto* areaButtons = new QHBoxLayout;
  for (QPushButton* button : {BtnClearSet, BtnFillSet, BtnScreenSet, BtnClearCmd}) areaButtons->addWidget(button);
  areaGrid->addLayout(areaButtons, 3, 0, 1, 4);
  page->addWidget(area);

  auto* line = Group(QT_TR_NOOP("直线"));
  auto* lineGrid = new QGridLayout(line);
  EditLineLeft = AddEdit(lineGrid, 0, 0, "EditLineLeft", QT_TR_NOOP("左上角X坐标："), QStringLiteral("10"), 3);
  EditLineTop = AddEdit(lineGrid, 0, 1, "EditLineTop", QT_TR_NOOP("左上角Y坐标："), QStringLiteral("10"), 3);
  EditLineLength = AddEdit(lineGrid, 0, 2, "EditLineLength", QT_TR_NOOP("长度："), QStringLiteral("100"), 3);
  // Start index 1 selects a width of 2 pixels.
  ComboLineWidth = AddList(lineGrid, 1, 0, "ComboLineWidth", QT_TR_NOOP("线宽："), shown::Items(LineWidths), 1);
  ComboLineMode = AddList(lineGrid, 1, 1, "ComboLineMode", QT_TR_NOOP("方向："),
                          [this] { return QStringList{tr("水平线条"), tr("垂直线条")}; }, 0);
  ComboLineColor = AddList(lineGrid, 1, 2, "ComboLineColor", QT_TR_NOOP("颜色："), shown::Items(items::TwoColours), 0);
  BtnLineCmd = Button("BtnLineCmd", QT_TR_NOOP("直线绘制"));
  // This grid has three pairs, columns 0 to 5, so column 5 puts the button under the last field.
  lineGrid->addWidget(BtnLineCmd, 2, 5, Qt::AlignRight);
  page->addWidget(line);

  auto* dma = Group(QT_TR_NOOP("DMA访问"));
  auto* dmaGrid = new QGridLayout(dma);
  EditDmaAddr = AddEdit(dmaGrid, 0, 0, "EditDmaAddr", QT_TR_NOOP("显存起始地址："), QStringLiteral("0"), 5);
  ComboDmaColor = AddList(dmaGrid, 0, 1, "ComboDmaColor", QT_TR_NOOP("显示颜色："), shown::Items(items::TwoColours), 0);
  // Made with Edit rather than AddEdit because AddField gives a field one column, while this one
  // spans columns 1 to 3.
  EditDmaData = Edit("EditDmaData", QStringLiteral("FF00"), kDmaDataDigits);
  dmaGrid->addWidget(Label(QT_TR_NOOP("16进制数值：")), 1, 0, Qt::AlignRight);
  dmaGrid->addWidget(EditDmaData, 1, 1, 1, 3);
  ComboDmaMode = AddList(dmaGrid, 2, 0, "ComboDmaMode", QT_TR_NOOP("显示模式："), shown::Items(DmaModes), 0);
  // Up to one display row of bytes written, and skipped, at a time.
  ComboDmaContinue = AddList(dmaGrid, 2, 1, "ComboDmaContinue", QT_TR_NOOP("连续写入字节："),
                             items::Numbers(1, link::kDisplayRowBytes), 0);
  ComboDmaBreak = AddList(dmaGrid, 3, 0, "ComboDmaBreak", QT_TR_NOOP("间隔字节："),
                          items::Numbers(0, link::kDisplayRowBytes), 0);
  BtnDmaCmd = Button("BtnDmaCmd", QT_TR_NOOP("DMA访问"));
  dmaGrid->addWidget(BtnDmaCmd, 3, 3, Qt::AlignRight);
  page->addWidget(dma);
  // The stretch takes up spare height, so the groups stay together at the top.
  page->addStretch(1);
}

// The boxes and corners must be set before BtnClearCmdClick, which reads them back from the
// controls. BtnClearSetClick is not used here because it would also untick the fill boxes.
void ControlPage::ClearWholeScreen() {
  CheckClearFront->setChecked(true);
  CheckClearBack->setChecked(true);
  BtnScreenSetClick();
  BtnClearCmdClick();
}

// Only sets the four boxes and sends nothing. The boxes are independent, so the user can still
// tick another mix before sending.
void ControlPage::BtnClearSetClick() {
  CheckClearFront->setChecked(true);
  CheckClearBack->setChecked(true);
  CheckFillFront->setChecked(false);
  CheckFillBack->setChecked(false);
}

void ControlPage::BtnFillSetClick() {
  CheckClearFront->setChecked(false);
  CheckClearBack->setChecked(false);
  CheckFillFront->setChecked(true);
  CheckFillBack->setChecked(true);
}

// Changes the corners alone; the clear and fill boxes keep their state, so this combines with
// either preset.
void ControlPage::BtnScreenSetClick() {
  EditClearLeft->setText(QStringLiteral("0"));
  EditClearTop->setText(QStringLiteral("0"));
  EditClearRight->setText(kFieldRight);
  EditClearBottom->setText(kFieldBottom);
}

void ControlPage::BtnClearCmdClick() {
  command::Bench bench = context_.MakeBench();
  // The values are matched by position: left, top, right, bottom, then clear front, clear back,
  // fill front, fill back. Swapping two texts or two flags would still compile.
  overlay::SendClearDisplay(bench, {EditClearLeft->text(), EditClearTop->text(), EditClearRight->text(),
                                    EditClearBottom->text(), CheckClearFront->isChecked(), CheckClearBack->isChecked(),
                                    CheckFillFront->isChecked(), CheckFillBack->isChecked()});
}

// Width, direction and colour go out as list indexes: the start choice of 2 pixels is sent as 1,
// and a horizontal line as 0.
void ControlPage::BtnLineCmdClick() {
  command::Bench bench = context_.MakeBench();
  overlay::SendLine(bench, {EditLineLeft->text(), EditLineTop->text(), EditLineLength->text(),
                            ComboLineWidth->currentIndex(), ComboLineMode->currentIndex(),
                            ComboLineColor->currentIndex()});
}

// Mode and colour are sent as indexes, but the two byte counts are read from the item texts. The
// list of bytes to write starts at 1, so its index 0 stands for one byte and would be one too low
// as a count.
void ControlPage::BtnDmaCmdClick() {
  command::Bench bench = context_.MakeBench();
  overlay::SendDma(bench, {EditDmaAddr->text(), EditDmaData->text(), ComboDmaMode->currentIndex(),
                           ComboDmaColor->currentIndex(), ComboDmaContinue->currentText().toInt(),
                           ComboDmaBreak->currentText().toInt()});
}

}  // namespace osd::app
