/*
 * Builds the page of information areas and keeps its BlockRecords in step with the controls. Build
 * makes the controls, Bind lists them with their fields, and a change signal leads to BlockAllSave
 * or BlockAllLoad. Both go through Rewrite, which reads the bound controls into one
 * BlockPageControls, lets a blocks function work on it and the records, and writes the result back
 * with the signals off. Three sub-pages start as empty widgets; BuildHiddenSubPages fills them and
 * must bind again to take in their controls.
 */
#include "app/BlockPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/ClickableLineEdit.h"
#include "app/ControlFactory.h"
#include "app/ItemLists.h"
#include "app/MeasuredWhenShown.h"
#include "blocks/BlockCommand.h"
#include "blocks/BlockInit.h"
#include "blocks/BlockSaveLoad.h"
#include "overlay/DisplayAttributes.h"

namespace osd::app {

using namespace controls;
using blocks::BlockHeadControls;
using blocks::BlockPageControls;

namespace {

// Shared by the selector lists of all four sub-pages. The macro only marks the text for
// translation; the context is spelled out because this line stands outside the class.
constexpr char kSelectCaption[] = QT_TRANSLATE_NOOP("osd::app::BlockPage", "信息区选择：");

// One group of display attributes: wrap, align, size, font and colour.
struct AttributeControls {
  QGroupBox* group;
  QCheckBox* enter;
  QCheckBox* align;
  QComboBox* size;
  QComboBox* font;
  QComboBox* color;
};

// Appends n to each stem to form the object names: n = 2 gives CheckBlockEnter2 and
// ComboBlockSize2. The grid makes the controls children of the group, so the returned pointers own
// nothing.
AttributeControls AttributeGroup(const char* title, int n) {
  const auto name = [n](const char* stem) { return QByteArray(stem) + QByteArray::number(n); };
  AttributeControls c;
  c.group = Group(title);
  c.group->setObjectName(QString::fromLatin1(name("GroupBlockParam")));
  auto* grid = new QGridLayout(c.group);
  grid->setVerticalSpacing(3);
  c.enter = Check(name("CheckBlockEnter").constData(), QT_TRANSLATE_NOOP("osd::app::BlockPage", "自动换行"), false);
  c.align = Check(name("CheckBlockAlign").constData(), QT_TRANSLATE_NOOP("osd::app::BlockPage", "自动对齐"), false);
  grid->addWidget(c.enter, 0, 0);
  grid->addWidget(c.align, 0, 1);
  c.size = List(name("ComboBlockSize").constData(), shown::Items(overlay::MagnificationCaptions), 0);
  c.font = List(name("ComboBlockFont").constData(), shown::Items(overlay::FontMatrixCaptions), 0);
  c.color = List(name("ComboBlockColor").constData(), shown::Items(overlay::ColorModeCaptions), 0);
  grid->addWidget(c.size, 1, 0);
  grid->addWidget(c.font, 1, 1);
  grid->addWidget(c.color, 2, 0, 1, 2);
  return c;
}

QWidget* SubPage(const char* name) {
  auto* page = new MeasuredWhenShown<QWidget>;
  page->setObjectName(QLatin1String(name));
  return page;
}

}  // namespace

// The order matters: Bind needs the pointers that Build sets, and BlockAllInit writes through the
// bindings and, by way of Rewrite, makes the first change connections. The command button is in no
// binding, so its connection is made once here and stays when the change events are turned off.
BlockPage::BlockPage(PageContext& context) : context_(context) {
  setObjectName(QStringLiteral("TabBlock"));
  Build();
  Bind();
  BlockAllInit();
  shown::Own(this);
  connect(BtnBlockCmd, &QPushButton::clicked, this, &BlockPage::BtnBlockCmdClick);
}

// The controls are built without values: BlockAllInit gives them the page's
// start values (those of BlockPageControls) and the date record.
void BlockPage::Build() {
  // The layout is installed on the page, so widgets placed in it, or in a layout added to it,
  // become children of the page and are deleted with it.
  auto* page = new QVBoxLayout(this);
  page->setSpacing(4);

  CheckBlockEnable = Check("CheckBlockEnable", QT_TR_NOOP("使能信息区"), false);
  const AttributeControls one = AttributeGroup(QT_TR_NOOP("显示参数一"), 1);
  const AttributeControls two = AttributeGroup(QT_TR_NOOP("显示参数二"), 2);
  // The page keeps pointers to the controls only; the group boxes are needed just for the layout
  // further down.
  CheckBlockEnter1 = one.enter;
  CheckBlockAlign1 = one.align;
  ComboBlockSize1 = one.size;
  ComboBlockFont1 = one.font;
  ComboBlockColor1 = one.color;
  CheckBlockEnter2 = two.enter;
  CheckBlockAlign2 = two.align;
  ComboBlockSize2 = two.size;
  ComboBlockFont2 = two.font;
  ComboBlockColor2 = two.color;

  // Enable and spacing, the rectangle, then the two attribute groups.
  auto* spacing = new QHBoxLayout;
  spacing->addWidget(CheckBlockEnable);
  spacing->addStretch(1);
  ScrollBlockRow = SpacingScroll("ScrollBlockRow");
  LabelBlockRow = SpacingLabel("LabelBlockRow");
  ScrollBlockColumn = SpacingScroll("ScrollBlockColumn");
  LabelBlockColumn = SpacingLabel("LabelBlockColumn");
  spacing->addWidget(Label(QT_TR_NOOP("行间距：")));
  spacing->addWidget(ScrollBlockRow);
  spacing->addWidget(LabelBlockRow);
  spacing->addWidget(Label(QT_TR_NOOP("列间距：")));
  spacing->addWidget(ScrollBlockColumn);
  spacing->addWidget(LabelBlockColumn);
  page->addLayout(spacing);

  auto* rect = new QGridLayout;
  rect->setVerticalSpacing(4);
  EditBlockLeft = AddEdit(rect, 0, 0, "EditBlockLeft", QT_TR_NOOP("左上角X坐标："), QString(), 3);
  EditBlockTop = AddEdit(rect, 0, 1, "EditBlockTop", QT_TR_NOOP("左上角Y坐标："), QString(), 3);
  EditBlockRight = AddEdit(rect, 1, 0, "EditBlockRight", QT_TR_NOOP("右下角X坐标："), QString(), 3);
  EditBlockBottom = AddEdit(rect, 1, 1, "EditBlockBottom", QT_TR_NOOP("右下角Y坐标："), QString(), 3);
  page->addLayout(rect);

  auto* groups = new QHBoxLayout;
  groups->addWidget(one.group);
  groups->addWidget(two.group);
  page->addLayout(groups);
  // With stretch 1 the tab widget takes the spare height, and the rows above and below it keep
  // theirs.
  page->addWidget(BuildPageBlock(), 1);

  BtnBlockCmd = Button("BtnBlockCmd", QT_TR_NOOP("设置信息区"));
  page->addWidget(BtnBlockCmd, 0, Qt::AlignRight);
}

// Tab order is part of the data: the tab's index is what the PageBlock field holds and what the
// command receives, 0 for date and time, 1 for switches, 2 for data and 3 for text. The selectors
// of these sub-pages offer 2, 5, 2 and 2 entries, which add up to the eleven areas.
QWidget* BlockPage::BuildPageBlock() {
  PageBlock = new QTabWidget;
  PageBlock->setObjectName(QStringLiteral("PageBlock"));

  QWidget* dateTimePage = SubPage("TabDateTime");
  auto* dateTime = new QGridLayout(dateTimePage);
  ComboDateTimeSelect = AddList(dateTime, 0, 0, "ComboDateTimeSelect", kSelectCaption,
                                [this] { return QStringList{tr("设置日期"), tr("设置时间")}; }, 0);
  ComboDateTimeFormat = AddEdit(dateTime, 1, 0, "ComboDateTimeFormat", QT_TR_NOOP("信息区格式："), QString(), 10);
  // The empty row and column 2 take the spare room, which keeps the controls together at the top
  // left.
  dateTime->setRowStretch(2, 1);
  dateTime->setColumnStretch(2, 1);

  // Empty until BuildHiddenSubPages.
  switchPage_ = SubPage("TabSwitch");
  infoPage_ = SubPage("TabInfo");
  textPage_ = SubPage("TabText");

  // The sub-pages that stay hidden are added as well, so that each keeps its fixed index whether
  // or not its tab shows.
  AddTab(PageBlock, dateTimePage, QT_TR_NOOP("日期时间"));
  AddTab(PageBlock, switchPage_, QT_TR_NOOP("开关信息"));
  AddTab(PageBlock, infoPage_, QT_TR_NOOP("数据信息"));
  AddTab(PageBlock, textPage_, QT_TR_NOOP("文本信息"));
  // Only the date and time sub-page shows a tab; the others are chosen by code.
  for (int page = 1; page < PageBlock->count(); ++page) PageBlock->setTabVisible(page, false);
  return PageBlock;
}

// Does its work once. A second run would try to lay out sub-pages that already have a layout and
// would point the members at new controls, so later calls return at the flag.
void BlockPage::BuildHiddenSubPages() {
  if (hiddenSubPagesBuilt_) return;
  hiddenSubPagesBuilt_ = true;
  BuildSwitchPage();
  BuildInfoPage();
  BuildTextPage();
  // Bind replaces the list of bindings but leaves the connections alone. The old ones are dropped
  // here and made anew for the longer list once the start values are in.
  BlockEventsEnable(false);
  Bind();
  // Their values are the start values: only their own controls and a change
  // of sub-page (neither of which exists until now) change them.
  const auto onHiddenSubPage = [this](const QWidget* control) {
    return switchPage_->isAncestorOf(control) || infoPage_->isAncestorOf(control) || textPage_->isAncestorOf(control);
  };
  // Limited to the new controls: the others may have changed since start-up, and start values
  // written over them would put the page out of step with its records.
  for (const BlockBinding& binding : bindings_)
    if (onHiddenSubPage(binding.control)) binding.Write(startValues_);
  BlockEventsEnable(true);
  shown::ShowAgain(this);
}

void BlockPage::BuildSwitchPage() {
  auto* switches = new QGridLayout(switchPage_);
  // Only the index of an entry is read, so the order carries the meaning: inputs 1 to 3 are 0 to
  // 2, outputs 1 and 2 are 3 and 4.
  ComboSwitchSelect = AddList(switches, 0, 0, "ComboSwitchSelect", kSelectCaption,
                              [this] { return QStringList{tr("输入1"), tr("输入2"), tr("输入3"), tr("输出1"), tr("输出2")}; },
                              0);
  ComboSwitchInit = AddList(switches, 0, 1, "ComboSwitchInit", QT_TR_NOOP("初始化状态："),
                            [this] { return QStringList{tr("低电平"), tr("高电平")}; }, 0);
  EditSwitchLowString =
      AddEdit(switches, 1, 0, "EditSwitchLowString", QT_TR_NOOP("低电平显示文本："), QString(), 20);
  EditSwitchHighString =
      AddEdit(switches, 2, 0, "EditSwitchHighString", QT_TR_NOOP("高电平显示文本："), QString(), 20);
  switches->setRowStretch(3, 1);
}

void BlockPage::BuildInfoPage() {
  auto* info = new QGridLayout(infoPage_);
  info->setVerticalSpacing(3);
  ComboInfoSelect =
      AddList(info, 0, 0, "ComboInfoSelect", kSelectCaption, [this] { return QStringList{tr("AD通道1"), tr("AD通道2")}; }, 0);
  ComboInfoDot = AddList(info, 0, 1, "ComboInfoDot", QT_TR_NOOP("小数位数："), [this] { return items::Numbers(0, 7, tr("位")); }, 0);
  // The default entry takes index 0, so the numbers that follow, starting at 1, line up with their
  // index: index 5 is 5 seconds.
  ComboInfoRefresh = AddList(info, 1, 0, "ComboInfoRefresh", QT_TR_NOOP("显示刷新："),
                             [this] { return QStringList{tr("缺省2秒")} + items::Numbers(1, 255, tr("秒")); }, 0);
  EditInfoAlert =
      AddEdit(info, 1, 1, "EditInfoAlert", QT_TR_NOOP("报警门限："), QString(), 4, QT_TR_NOOP("有效值0—4095"));
  // The scale is in thousandths: 1000 leaves a value as it is and 1500 makes it one and a half
  // times as large. The edit and its unit sign share one grid cell, hence the layout of their own.
  EditInfoScale = Edit("EditInfoScale", QString(), 5, QT_TR_NOOP("有效值1—65535"));
  EditInfoScale->setAlignment(Qt::AlignRight);
  auto* scale = new QHBoxLayout;
  scale->addWidget(EditInfoScale, 1);
  scale->addWidget(PlainLabel(QStringLiteral("‰")));
  info->addWidget(Label(QT_TR_NOOP("缩放比例：")), 2, 0, Qt::AlignRight);
  info->addLayout(scale, 2, 1);
  EditInfoInit = AddEdit(info, 2, 1, "EditInfoInit", QT_TR_NOOP("数值基准："), QString(), 5,
                         QT_TR_NOOP("有效值-32767—+32767"));
  // The tip tells the user that a run of twelve asterisks in this text marks the place where the
  // value is shown.
  EditInfoString = Edit("EditInfoString", QString(), 42, QT_TR_NOOP("连续12个*用于显示数值"));
  info->addWidget(Label(QT_TR_NOOP("显示文本：")), 3, 0, Qt::AlignRight);
  info->addWidget(EditInfoString, 3, 1, 1, 3);
  info->setRowStretch(4, 1);
}

void BlockPage::BuildTextPage() {
  auto* text = new QGridLayout(textPage_);
  ComboTextSelect =
      AddList(text, 0, 0, "ComboTextSelect", kSelectCaption, [this] { return QStringList{tr("文本区1"), tr("文本区2")}; }, 0);
  // Disabled, so the user cannot type here; the text comes from Write through the binding, like
  // that of the other edits.
  EditTextAddress = AddEdit(text, 0, 1, "EditTextAddress", QT_TR_NOOP("存储器地址："), QString());
  EditTextAddress->setEnabled(false);
  EditTextRepeat = AddEdit(text, 1, 0, "EditTextRepeat", QT_TR_NOOP("重复显示次数："), QString(), 3,
                           QT_TR_NOOP("0表示不重复（只显示1遍），255表示始终重复"));
  EditTextTime = AddEdit(text, 1, 1, "EditTextTime", QT_TR_NOOP("自动换屏时间："), QString(), 3,
                         QT_TR_NOOP("0表示触发换屏，1-255表示自动换屏（秒）"));
  // Kept in a local of its own type because the member is a plain QLineEdit, which has no clicked
  // signal to connect to. Being read-only, the edit gets its text from the file choice or from
  // Write, not from typing.
  auto* file = new ClickableLineEdit;
  file->setObjectName(QStringLiteral("EditTextFile"));
  file->setReadOnly(true);
  shown::KeepToolTip(file, QT_TR_NOOP("文本文件不能超过2K字节"));
  EditTextFile = file;
  text->addWidget(Label(QT_TR_NOOP("文本文件：")), 2, 0, Qt::AlignRight);
  text->addWidget(EditTextFile, 2, 1, 1, 3);
  text->setRowStretch(3, 1);
  connect(file, &ClickableLineEdit::clicked, this, &BlockPage::EditTextFileClick);
}

// Every control that shows a field of the records, with that field: the one
// list reading, writing and connecting go through.
void BlockPage::Bind() {
  using Role = BlockRole;
  // Assigning the whole list lets Bind run again without leaving duplicates. A new control that
  // belongs to a record needs a line here; without one it is neither read, written nor connected.
  bindings_ = {
      {PageBlock, &BlockPageControls::PageBlock, Role::Selector},
      {ComboDateTimeSelect, &BlockPageControls::ComboDateTimeSelect, Role::Selector},
      {ComboSwitchSelect, &BlockPageControls::ComboSwitchSelect, Role::Selector},
      {ComboInfoSelect, &BlockPageControls::ComboInfoSelect, Role::Selector},
      {ComboTextSelect, &BlockPageControls::ComboTextSelect, Role::Selector},
      {CheckBlockEnable, &BlockHeadControls::CheckBlockEnable, Role::Value},
      {CheckBlockEnter1, &BlockHeadControls::CheckBlockEnter1, Role::Value},
      {CheckBlockAlign1, &BlockHeadControls::CheckBlockAlign1, Role::Value},
      {ComboBlockSize1, &BlockHeadControls::ComboBlockSize1, Role::Value},
      {ComboBlockFont1, &BlockHeadControls::ComboBlockFont1, Role::Value},
      {ComboBlockColor1, &BlockHeadControls::ComboBlockColor1, Role::Value},
      {CheckBlockEnter2, &BlockHeadControls::CheckBlockEnter2, Role::Value},
      {CheckBlockAlign2, &BlockHeadControls::CheckBlockAlign2, Role::Value},
      {ComboBlockSize2, &BlockHeadControls::ComboBlockSize2, Role::Value},
      {ComboBlockFont2, &BlockHeadControls::ComboBlockFont2, Role::Value},
      {ComboBlockColor2, &BlockHeadControls::ComboBlockColor2, Role::Value},
      {ScrollBlockRow, &BlockHeadControls::ScrollBlockRow, Role::Value},
      {ScrollBlockColumn, &BlockHeadControls::ScrollBlockColumn, Role::Value},
      {LabelBlockRow, &BlockHeadControls::LabelBlockRow, Role::Shown},
      {LabelBlockColumn, &BlockHeadControls::LabelBlockColumn, Role::Shown},
      {EditBlockLeft, &BlockHeadControls::EditBlockLeft, Role::Value},
      {EditBlockTop, &BlockHeadControls::EditBlockTop, Role::Value},
      {EditBlockRight, &BlockHeadControls::EditBlockRight, Role::Value},
      {EditBlockBottom, &BlockHeadControls::EditBlockBottom, Role::Value},
      {ComboDateTimeFormat, &BlockPageControls::ComboDateTimeFormat, Role::Value},
      {ComboSwitchInit, &BlockPageControls::ComboSwitchInit, Role::Value},
      {EditSwitchLowString, &BlockPageControls::EditSwitchLowString, Role::Value},
      {EditSwitchHighString, &BlockPageControls::EditSwitchHighString, Role::Value},
      {ComboInfoDot, &BlockPageControls::ComboInfoDot, Role::Value},
      {EditInfoInit, &BlockPageControls::EditInfoInit, Role::Value},
      {EditInfoScale, &BlockPageControls::EditInfoScale, Role::Value},
      {EditInfoAlert, &BlockPageControls::EditInfoAlert, Role::Value},
      {ComboInfoRefresh, &BlockPageControls::ComboInfoRefresh, Role::Value},
      {EditInfoString, &BlockPageControls::EditInfoString, Role::Value},
      {EditTextRepeat, &BlockPageControls::EditTextRepeat, Role::Value},
      {EditTextTime, &BlockPageControls::EditTextTime, Role::Value},
      {EditTextAddress, &BlockPageControls::EditTextAddress, Role::Value},
      {EditTextFile, &BlockPageControls::EditTextFile, Role::Value},
  };
  // Controls of sub-pages not built yet are still null. The first Bind therefore keeps 22 of the
  // 38 entries, and the one in BuildHiddenSubPages keeps them all.
  std::erase_if(bindings_, [](const BlockBinding& binding) { return binding.control == nullptr; });
}

// A field whose control is not bound yet keeps the default that BlockPageControls gives it.
BlockPageControls BlockPage::Read() const {
  BlockPageControls values;
  for (const BlockBinding& binding : bindings_) binding.Read(values);
  return values;
}

void BlockPage::Write(const BlockPageControls& values) {
  for (const BlockBinding& binding : bindings_) binding.Write(values);
}

// The events must be off before Write: a selector or edit set by it would otherwise start another
// load or save in the middle of this one. Rewrite often runs inside a control's own change signal.
// Qt does not call connections made during an emission for that same emission, so turning the
// events on again does not start a second round.
void BlockPage::Rewrite(const std::function<void(BlockPageControls&)>& step) {
  BlockEventsEnable(false);
  BlockPageControls values = Read();
  step(values);
  Write(values);
  BlockEventsEnable(true);
}

void BlockPage::BlockAllInit() {
  Rewrite([this](BlockPageControls& values) {
    // Drops what was read from the controls, which hold no proper values yet, and starts from the
    // defaults. The copy in startValues_ is taken after the records' initialisation has filled in
    // its part, and it covers the fields of the unbuilt sub-pages too.
    values = {};
    blocks::BlockAllInit(records_, values);
    startValues_ = values;
  });
}

// Runs on each change of a value control, for an edit at every keystroke. What the save changes in
// values goes back to the controls through Write.
void BlockPage::BlockAllSave() {
  Rewrite([this](BlockPageControls& values) { blocks::BlockAllSave(records_, values); });
}

// The selectors arrive in values as just read from the controls, so the load can tell which record
// to show.
void BlockPage::BlockAllLoad() {
  Rewrite([this](BlockPageControls& values) { blocks::BlockAllLoad(records_, values); });
}

// Existing connections are dropped in either case, so turning the events on twice does not make a
// change run its handler twice. Controls with the role Shown get no connection.
void BlockPage::BlockEventsEnable(bool on) {
  for (const QMetaObject::Connection& connection : connections_) disconnect(connection);
  connections_.clear();
  if (!on) return;
  for (const BlockBinding& binding : bindings_) {
    if (binding.role == BlockRole::Selector) connections_ << binding.Connect(this, [this] { BlockAllLoad(); });
    if (binding.role == BlockRole::Value) connections_ << binding.Connect(this, [this] { BlockAllSave(); });
  }
}

// No save is needed first, since each change has already been stored in the records. The controls
// are read only to learn which sub-page and which entry are selected.
void BlockPage::BtnBlockCmdClick() {
  const BlockPageControls shown = Read();
  command::Bench bench = context_.MakeBench();
  blocks::RunBlockCommand(bench, records_, {shown.PageBlock, shown.Selected(), context_.MemoryCapacity()});
}

// When no path comes back, the edit and the record stay as they are.
void BlockPage::EditTextFileClick() {
  // Setting the text stores it as the selected text area's file.
  if (const auto path = blocks::ChooseTextFile(context_.desktop())) EditTextFile->setText(*path);
}

}  // namespace osd::app
