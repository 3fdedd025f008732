// The groups " 系统控制 " and " 参数设置 " at the window's upper left.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ControlFactory.h"
#include "app/Form1.h"
#include "app/ItemLists.h"
#include "app/PortComboBox.h"

namespace osd::app {

using namespace controls;

// Builds the two groups at the top of the left column, one for the connection and device commands
// and one for the display parameters, and keeps the tooltips of the port list up to date.
// BuildGroupControl fills the port list and then calls RefreshPortHints for the first time; the
// port list's callback repeats that later. The controls are stored in members that the command
// handlers read.
QWidget* TForm1::BuildGroupControl() {
  GroupControl = new QGroupBox(QStringLiteral(" 系统控制 "));
  GroupControl->setObjectName(QStringLiteral("GroupControl"));
  auto* grid = new QGridLayout(GroupControl);
  grid->setVerticalSpacing(4);

  auto* port = new PortComboBox;
  port->setObjectName(QStringLiteral("UartPort"));
  port->addItems(items::PortNames());
  // Looks up the devices again after construction, so one plugged in later can appear in the
  // hints.
  port->beforePopup = [this] { RefreshPortHints(); };
  UartPort = port;
  AddField(grid, 0, 0, QStringLiteral("串口："), UartPort);
  UartBaud = AddList(grid, 0, 1, "UartBaud", QStringLiteral("速率："), items::BaudRates(), 0);
  // Only the device search sets these two.
  ComboType = List("ComboType", items::MemoryCapacities(), 0);
  // Disabled for the user, yet setCurrentIndex still works, so BtnSearchCmdClick can enter the
  // capacity it found. The download and information-area commands read this index.
  ComboType->setEnabled(false);
  grid->addWidget(Label(QStringLiteral("型号：")), 1, 0);
  grid->addWidget(ComboType, 1, 1, 1, 3);
  EditVersion = Edit("EditVersion", QStringLiteral("未知版本"));
  EditVersion->setEnabled(false);
  grid->addWidget(Label(QStringLiteral("版本：")), 2, 0);
  grid->addWidget(EditVersion, 2, 1, 1, 3);

  BtnSearchCmd = Button("BtnSearchCmd", QStringLiteral("搜索设备…"));
  // Starting from the button's own font changes only the weight.
  QFont bold = BtnSearchCmd->font();
  bold.setBold(true);
  BtnSearchCmd->setFont(bold);
  BtnSearchCmd->setDefault(true);
  BtnVersion = Button("BtnVersion", QStringLiteral("读芯片版本号"));
  BtnFlashCmd = Button("BtnFlashCmd", QStringLiteral("外部字库下载"));
  BtnEepromCmd = Button("BtnEepromCmd", QStringLiteral("内部字库下载"));
  grid->addWidget(BtnSearchCmd, 3, 0, 1, 2);
  grid->addWidget(BtnVersion, 3, 2, 1, 2);
  grid->addWidget(BtnFlashCmd, 4, 0, 1, 2);
  grid->addWidget(BtnEepromCmd, 4, 2, 1, 2);

  // The communication test stays in the window but is not offered.
  LabelCmd = Label(QStringLiteral("控制："), "LabelCmd");
  ComboCmd = List("ComboCmd", {QStringLiteral("通信测试")}, 0);
  BtnControlCmd = Button("BtnControlCmd", QStringLiteral("发送控制命令"));
  // The cast gives the three pointers one common type, which the braced list needs.
  for (QWidget* hidden : {static_cast<QWidget*>(LabelCmd), static_cast<QWidget*>(ComboCmd),
                          static_cast<QWidget*>(BtnControlCmd)}) {
    // These widgets are in no layout, so nothing else would give them a parent. The group now owns
    // them, and the explicit hide keeps them out of sight when the group is shown. The button must
    // still exist, because ConnectEvents connects it.
    hidden->setParent(GroupControl);
    hidden->hide();
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  // Needs UartPort to be set and filled, since the hints are stored on its items.
  RefreshPortHints();
  return GroupControl;
}

// Builds the parameter group. The initial texts only fill the form; the two default buttons
// replace them, and BtnConfigCmdClick sends what the fields then hold.
QWidget* TForm1::BuildGroupConfig() {
  GroupConfig = new QGroupBox(QStringLiteral(" 参数设置 "));
  GroupConfig->setObjectName(QStringLiteral("GroupConfig"));
  auto* grid = new QGridLayout(GroupConfig);
  grid->setVerticalSpacing(4);
  EditRowOffsetIn = AddEdit(grid, 0, 0, "EditRowOffsetIn", QStringLiteral("内部行偏移："), QStringLiteral("8"), 2);
  EditColumnOffsetIn =
      AddEdit(grid, 0, 1, "EditColumnOffsetIn", QStringLiteral("内部列偏移："), QStringLiteral("8"), 2);
  EditRowOffsetEx = AddEdit(grid, 1, 0, "EditRowOffsetEx", QStringLiteral("外部行偏移："), QStringLiteral("8"), 2);
  EditColumnOffsetEx =
      AddEdit(grid, 1, 1, "EditColumnOffsetEx", QStringLiteral("外部列偏移："), QStringLiteral("8"), 2);
  CheckEnable = Check("CheckEnable", QStringLiteral("使能叠加"), true);
  CheckResp = Check("CheckResp", QStringLiteral("叠加优先"), true);
  grid->addWidget(CheckEnable, 2, 0, 1, 2);
  grid->addWidget(CheckResp, 2, 2, 1, 2);
  BtnConfigPal = Button("BtnConfigPal", QStringLiteral("PAL缺省"));
  BtnConfigNtsc = Button("BtnConfigNtsc", QStringLiteral("NTSC缺省"));
  BtnConfigCmd = Button("BtnConfigCmd", QStringLiteral("参数设置"));
  BtnSetTimeCmd = Button("BtnSetTimeCmd", QStringLiteral("时间设置命令(取计算机当前时间)"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BtnConfigPal);
  buttons->addWidget(BtnConfigNtsc);
  buttons->addWidget(BtnConfigCmd);
  grid->addLayout(buttons, 3, 0, 1, 4);
  grid->addWidget(BtnSetTimeCmd, 4, 0, 1, 4);
  // Keeps the offset fields narrow so that two captions and two fields fit side by side in the 330
  // points of the column.
  for (QLineEdit* edit : {EditRowOffsetIn, EditColumnOffsetIn, EditRowOffsetEx, EditColumnOffsetEx})
    edit->setMaximumWidth(50);
  return GroupConfig;
}

// Gives every port item a tooltip with the device it stands for, or a note that there is none.
void TForm1::RefreshPortHints() {
  // Without an injected resolver, list the system's ports once for all items.
  QStringList systemPorts;
  // A flag of its own, because an empty list is also a valid answer: a system without ports is
  // still asked only once per refresh. Being local, it makes the next refresh ask again.
  bool listed = false;
  // Captures locals by reference, so it may be used only during this call.
  const auto systemList = [&] {
    if (!listed) systemPorts = link::SystemSerialPorts(), listed = true;
    return systemPorts;
  };
  for (int i = 0; i < UartPort->count(); ++i) {
    const QString name = UartPort->itemText(i);
    // An injected resolver takes precedence, and the system's ports are then not listed at all.
    const QString device = resolver_ ? resolver_(name) : link::ResolvePortName(name, appDirectory_, systemList);
    // The device goes into the tooltip role only. The item text stays the port name, which the
    // device search reads.
    UartPort->setItemData(i, device.isEmpty() ? QStringLiteral("没有对应的串口设备") : device, Qt::ToolTipRole);
  }
}

}  // namespace osd::app
