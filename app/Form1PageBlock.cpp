// Page "日期&&时间叠加": the settings every information area has, and one
// sub-page per kind of area.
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
#include "app/Form1.h"
#include "app/ItemLists.h"
#include "overlay/DisplayAttributes.h"

namespace osd::app {

using namespace controls;

namespace {

// Builds the page on which an information area is set up. BuildTabBlock lays out the settings
// common to all areas, then places the tab widget from BuildPageBlock, which has one sub-page per
// kind of area, and the command button below them. Small local helpers create the repeated
// attribute groups and the named empty pages. The controls end up in members of the form, through
// which the handlers and the start-up code reach them.
const QString kSelectCaption = QStringLiteral("信息区选择：");

// One group of display attributes: wrap, align, size, font and colour.
struct AttributeControls {
  // The layout makes the other five controls children of this group, so the struct holds plain
  // pointers and owns nothing.
  QGroupBox* group;
  QCheckBox* enter;
  QCheckBox* align;
  QComboBox* size;
  QComboBox* font;
  QComboBox* color;
};

// Builds one attribute group. The number n is appended to the object names, so with n = 2 the size
// list is called ComboBlockSize2. Two groups differ only in title, suffix and the value handed to
// the colour list.
AttributeControls AttributeGroup(const QString& title, int n, int colour) {
  // Returns a temporary array, so a pointer from constData() is valid only until the end of the
  // statement that calls it.
  const auto name = [n](const char* stem) { return QByteArray(stem) + QByteArray::number(n); };
  AttributeControls c;
  c.group = new QGroupBox(title);
  c.group->setObjectName(QString::fromLatin1(name("GroupBlockParam")));
  auto* grid = new QGridLayout(c.group);
  grid->setVerticalSpacing(3);
  c.enter = Check(name("CheckBlockEnter").constData(), QStringLiteral("自动换行"), true);
  c.align = Check(name("CheckBlockAlign").constData(), QStringLiteral("自动对齐"), false);
  grid->addWidget(c.enter, 0, 0);
  grid->addWidget(c.align, 0, 1);
  c.size = List(name("ComboBlockSize").constData(), overlay::MagnificationCaptions(), 1);
  c.font = List(name("ComboBlockFont").constData(), overlay::FontMatrixCaptions(), 0);
  c.color = List(name("ComboBlockColor").constData(), overlay::ColorModeCaptions(), colour);
  grid->addWidget(c.size, 1, 0);
  grid->addWidget(c.font, 1, 1);
  // The colour list spans both columns of the third row.
  grid->addWidget(c.color, 2, 0, 1, 2);
  return c;
}

QWidget* SubPage(const char* name) {
  auto* page = new QWidget;
  page->setObjectName(QLatin1String(name));
  return page;
}

}  // namespace

// Creates the controls in the order they appear from top to bottom and returns the page without a
// parent; adding it to PageOsd in BuildWindow gives it one.
QWidget* TForm1::BuildTabBlock() {
  TabBlock = SubPage("TabBlock");
  auto* page = new QVBoxLayout(TabBlock);
  page->setSpacing(4);

  CheckBlockEnable = Check("CheckBlockEnable", QStringLiteral("使能信息区"), true);
  const AttributeControls one = AttributeGroup(QStringLiteral("显示参数一"), 1, 0);
  const AttributeControls two = AttributeGroup(QStringLiteral("显示参数二"), 2, 1);
  // The local structs vanish at the end of this method, while the widgets live on. Copying the
  // pointers into members keeps them reachable for the rest of the form.
  GroupBlockParam1 = one.group;
  CheckBlockEnter1 = one.enter;
  CheckBlockAlign1 = one.align;
  ComboBlockSize1 = one.size;
  ComboBlockFont1 = one.font;
  ComboBlockColor1 = one.color;
  GroupBlockParam2 = two.group;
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
  spacing->addWidget(Label(QStringLiteral("行间距：")));
  spacing->addWidget(ScrollBlockRow);
  spacing->addWidget(LabelBlockRow);
  spacing->addWidget(Label(QStringLiteral("列间距：")));
  spacing->addWidget(ScrollBlockColumn);
  spacing->addWidget(LabelBlockColumn);
  page->addLayout(spacing);

  auto* rect = new QGridLayout;
  rect->setVerticalSpacing(4);
  // The first rectangle lies at the upper right of the 576 x 512 field: 144 points from left to
  // right (422 to 566) and 34 from top to bottom (10 to 44). RunStartup calls BlockAllInit later,
  // which shows the date record on this page.
  EditBlockLeft = AddEdit(rect, 0, 0, "EditBlockLeft", QStringLiteral("左上角X坐标："), QStringLiteral("422"), 3);
  EditBlockTop = AddEdit(rect, 0, 1, "EditBlockTop", QStringLiteral("左上角Y坐标："), QStringLiteral("10"), 3);
  EditBlockRight = AddEdit(rect, 1, 0, "EditBlockRight", QStringLiteral("右下角X坐标："), QStringLiteral("566"), 3);
  EditBlockBottom = AddEdit(rect, 1, 1, "EditBlockBottom", QStringLiteral("右下角Y坐标："), QStringLiteral("44"), 3);
  page->addLayout(rect);

  auto* groups = new QHBoxLayout;
  groups->addWidget(GroupBlockParam1);
  groups->addWidget(GroupBlockParam2);
  page->addLayout(groups);
  // The sub-pages get the spare height, which keeps the button at the bottom edge.
  page->addWidget(BuildPageBlock(), 1);

  BtnBlockCmd = Button("BtnBlockCmd", QStringLiteral("设置信息区"));
  page->addWidget(BtnBlockCmd, 0, Qt::AlignRight);
  return TabBlock;
}

// Builds the four sub-pages first and adds them as tabs at the end. A sub-page's position comes
// from the order of the addTab calls, not from the order in which it is built.
QWidget* TForm1::BuildPageBlock() {
  PageBlock = new QTabWidget;
  PageBlock->setObjectName(QStringLiteral("PageBlock"));

  TabDateTime = SubPage("TabDateTime");
  auto* dateTime = new QGridLayout(TabDateTime);
  ComboDateTimeSelect = AddList(dateTime, 0, 0, "ComboDateTimeSelect", kSelectCaption,
                                {QStringLiteral("设置日期"), QStringLiteral("设置时间")}, 0);
  // Despite its prefix this is an edit field, so the format is typed in and not picked from a
  // list.
  ComboDateTimeFormat =
      AddEdit(dateTime, 1, 0, "ComboDateTimeFormat", QStringLiteral("信息区格式："), QStringLiteral("xx/xx/xx"), 10);
  // The empty row and column take the spare room and keep the fields together at the upper left.
  // The other sub-pages use an empty last row in the same way.
  dateTime->setRowStretch(2, 1);
  dateTime->setColumnStretch(2, 1);

  TabSwitch = SubPage("TabSwitch");
  auto* switches = new QGridLayout(TabSwitch);
  // Indexes 0 to 2 are the inputs and 3 and 4 the outputs, so inserting an item would shift the
  // ones after it.
  ComboSwitchSelect = AddList(switches, 0, 0, "ComboSwitchSelect", kSelectCaption,
                              {QStringLiteral("输入1"), QStringLiteral("输入2"), QStringLiteral("输入3"),
                               QStringLiteral("输出1"), QStringLiteral("输出2")},
                              0);
  // The index equals the level: 0 is low, 1 is high.
  ComboSwitchInit = AddList(switches, 0, 1, "ComboSwitchInit", QStringLiteral("初始化状态："),
                            {QStringLiteral("低电平"), QStringLiteral("高电平")}, 0);
  EditSwitchLowString = AddEdit(switches, 1, 0, "EditSwitchLowString", QStringLiteral("低电平显示文本："),
                                QStringLiteral("输入1低电平"), 20);
  EditSwitchHighString = AddEdit(switches, 2, 0, "EditSwitchHighString", QStringLiteral("高电平显示文本："),
                                 QStringLiteral("输入1高电平"), 20);
  switches->setRowStretch(3, 1);

  TabInfo = SubPage("TabInfo");
  auto* info = new QGridLayout(TabInfo);
  info->setVerticalSpacing(3);
  ComboInfoSelect = AddList(info, 0, 0, "ComboInfoSelect", kSelectCaption,
                            {QStringLiteral("AD通道1"), QStringLiteral("AD通道2")}, 0);
  ComboInfoDot = AddList(info, 0, 1, "ComboInfoDot", QStringLiteral("小数位数："), items::Numbers(0, 7, "位"), 0);
  // The default entry sits before numbers that start at 1, so the index is the number of seconds:
  // index 5 means five seconds, and index 0 means the default of two.
  ComboInfoRefresh = AddList(info, 1, 0, "ComboInfoRefresh", QStringLiteral("显示刷新："),
                             QStringList{QStringLiteral("缺省2秒")} + items::Numbers(1, 255, "秒"), 0);
  EditInfoAlert = AddEdit(info, 1, 1, "EditInfoAlert", QStringLiteral("报警门限："), QStringLiteral("0"), 4,
                          QStringLiteral("有效值0—4095"));
  // The scale is in thousandths: 1000 leaves a value as it is and 500 halves it. The field is made
  // without AddEdit because it shares its grid cell with the per mille sign.
  EditInfoScale = Edit("EditInfoScale", QStringLiteral("1000"), 5, QStringLiteral("有效值1—65535"));
  auto* scale = new QHBoxLayout;
  scale->addWidget(EditInfoScale, 1);
  scale->addWidget(Label(QStringLiteral("‰")));
  info->addWidget(Label(QStringLiteral("缩放比例：")), 2, 0, Qt::AlignRight);
  info->addLayout(scale, 2, 1);
  EditInfoInit = AddEdit(info, 2, 1, "EditInfoInit", QStringLiteral("数值基准："), QStringLiteral("0"), 5,
                         QStringLiteral("有效值-32767—+32767"));
  // The twelve asterisks in a row reserve the place of the number, so editing the text around them
  // must leave the run whole.
  EditInfoString = Edit("EditInfoString", QStringLiteral("AD通道1数值：************"), 42,
                        QStringLiteral("连续12个*用于显示数值"));
  info->addWidget(Label(QStringLiteral("显示文本：")), 3, 0, Qt::AlignRight);
  info->addWidget(EditInfoString, 3, 1, 1, 3);
  info->setRowStretch(4, 1);

  TabText = SubPage("TabText");
  auto* text = new QGridLayout(TabText);
  ComboTextSelect = AddList(text, 0, 0, "ComboTextSelect", kSelectCaption,
                            {QStringLiteral("文本区1"), QStringLiteral("文本区2")}, 0);
  EditTextAddress = AddEdit(text, 0, 1, "EditTextAddress", QStringLiteral("存储器地址："), QStringLiteral("001FE000"));
  // The user cannot type an address here, but the program can still set the text.
  EditTextAddress->setEnabled(false);
  // Zero and 255 are special: 0 shows the text once, 255 repeats it without end.
  EditTextRepeat = AddEdit(text, 1, 0, "EditTextRepeat", QStringLiteral("重复显示次数："), QStringLiteral("3"), 3,
                           QStringLiteral("0表示不重复（只显示1遍），255表示始终重复"));
  // Here 0 means that the page changes on a trigger; other values are seconds.
  EditTextTime = AddEdit(text, 1, 1, "EditTextTime", QStringLiteral("自动换屏时间："), QStringLiteral("5"), 3,
                         QStringLiteral("0表示触发换屏，1-255表示自动换屏（秒）"));
  // Read-only, so the path cannot be typed. A click runs EditTextFileClick, which puts the chosen
  // path here. ConnectEvents casts this widget back to ClickableLineEdit, so its class must not
  // change.
  auto* file = new ClickableLineEdit;
  file->setObjectName(QStringLiteral("EditTextFile"));
  file->setReadOnly(true);
  file->setToolTip(QStringLiteral("文本文件不能超过2K字节"));
  EditTextFile = file;
  text->addWidget(Label(QStringLiteral("文本文件：")), 2, 0, Qt::AlignRight);
  text->addWidget(EditTextFile, 2, 1, 1, 3);
  text->setRowStretch(3, 1);

  // The date and time page has to stay first: RunStartup hides the tabs from index 1 on and leaves
  // index 0 visible.
  PageBlock->addTab(TabDateTime, QStringLiteral("日期时间"));
  PageBlock->addTab(TabSwitch, QStringLiteral("开关信息"));
  PageBlock->addTab(TabInfo, QStringLiteral("数据信息"));
  PageBlock->addTab(TabText, QStringLiteral("文本信息"));
  return PageBlock;
}

}  // namespace osd::app
