/*
 * Builds the group that holds the port, rate and memory size, and starts the chip actions from its
 * buttons. A handler takes a Bench from the page context and runs its action on it. The device
 * search writes its findings back into the three lists, and a version read fills the version edit.
 * The font downloads take the memory size from the list the search has set. The getters read the
 * controls directly, so a new selection counts from the next call.
 */
#include "app/SystemControlGroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/ControlFactory.h"
#include "app/PortComboBox.h"
#include "chip/ControlCommand.h"
#include "chip/DeviceSearch.h"
#include "chip/VersionCommand.h"
#include "command/PortMessages.h"
#include "link/PortListing.h"
#include "memory/FontDownload.h"
#include "text/IntegerText.h"

namespace osd::app {

using namespace controls;

namespace {

// Keeps the list's order, so an index into the result is also an item index; the search results
// and the port hints rely on this.
QStringList ItemTexts(const QComboBox* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  return texts;
}

}  // namespace

SystemControlGroup::SystemControlGroup(PageContext& context, link::PortMap& portMap)
    : context_(context), portMap_(portMap) {
  shown::KeepText(this, QT_TR_NOOP(" 系统控制 "));
  setObjectName(QStringLiteral("GroupControl"));
  Build();
  // Own calls the function at once, so EditVersion and unknownVersion_ must already have been set
  // by Build.
  shown::Own(this, [this] { ShowUnknownVersion(); });
  connect(BtnSearchCmd, &QPushButton::clicked, this, &SystemControlGroup::BtnSearchCmdClick);
  connect(BtnControlCmd, &QPushButton::clicked, this, &SystemControlGroup::BtnControlCmdClick);
  connect(BtnVersion, &QPushButton::clicked, this, &SystemControlGroup::BtnVersionClick);
  connect(BtnFlashCmd, &QPushButton::clicked, this, &SystemControlGroup::BtnFlashCmdClick);
  connect(BtnEepromCmd, &QPushButton::clicked, this, &SystemControlGroup::BtnEepromCmdClick);
}

void SystemControlGroup::Build() {
  auto* grid = new QGridLayout(this);
  grid->setVerticalSpacing(4);

  // Kept in a variable of its own type because beforePopup is not part of QComboBox, the type of
  // UartPort.
  auto* port = new PortComboBox;
  port->setObjectName(QStringLiteral("UartPort"));
  port->addItems(chip::search::PortNames());
  port->beforePopup = [this] { RefreshPortHints(); };
  UartPort = port;
  AddField(grid, 0, 0, QT_TR_NOOP("串口："), UartPort);
  UartBaud = AddList(grid, 0, 1, "UartBaud", QT_TR_NOOP("速率："), chip::search::Rates(), 0);
  // Only the device search sets these two.
  ComboType = List("ComboType", shown::Items(chip::search::MemoryCapacities), 0);
  ComboType->setEnabled(false);
  grid->addWidget(Label(QT_TR_NOOP("型号：")), 1, 0);
  grid->addWidget(ComboType, 1, 1, 1, 3);
  // The same text goes into the member and the edit, so the first ShowUnknownVersion finds them
  // equal.
  unknownVersion_ = chip::version::Unknown();
  EditVersion = Edit("EditVersion", unknownVersion_);
  EditVersion->setEnabled(false);
  grid->addWidget(Label(QT_TR_NOOP("版本：")), 2, 0);
  grid->addWidget(EditVersion, 2, 1, 1, 3);

  BtnSearchCmd = Button("BtnSearchCmd", QT_TR_NOOP("搜索设备…"));
  QFont bold = BtnSearchCmd->font();
  bold.setBold(true);
  BtnSearchCmd->setFont(bold);
  BtnSearchCmd->setDefault(true);
  BtnVersion = Button("BtnVersion", QT_TR_NOOP("读芯片版本号"));
  BtnFlashCmd = Button("BtnFlashCmd", QT_TR_NOOP("外部字库下载"));
  BtnEepromCmd = Button("BtnEepromCmd", QT_TR_NOOP("内部字库下载"));
  grid->addWidget(BtnSearchCmd, 3, 0, 1, 2);
  grid->addWidget(BtnVersion, 3, 2, 1, 2);
  grid->addWidget(BtnFlashCmd, 4, 0, 1, 2);
  grid->addWidget(BtnEepromCmd, 4, 2, 1, 2);

  // The communication test stays in the window but is not offered.
  LabelCmd = Label(QT_TR_NOOP("控制："), "LabelCmd");
  ComboCmd = List("ComboCmd", [this] { return QStringList{tr("通信测试")}; }, 0);
  BtnControlCmd = Button("BtnControlCmd", QT_TR_NOOP("发送控制命令"));
  for (QWidget* hidden : {static_cast<QWidget*>(LabelCmd), static_cast<QWidget*>(ComboCmd),
                          static_cast<QWidget*>(BtnControlCmd)}) {
    // These three are in no layout, so the parent is set by hand. It owns them and lets the owner
    // find them to translate their texts.
    hidden->setParent(this);
    // A child that is not hidden explicitly would appear together with the group.
    hidden->hide();
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
}

// Compares the edit with the placeholder last shown. If they are equal, no version has been read
// and the placeholder is replaced in the new language; a version read from a chip differs and
// stays.
void SystemControlGroup::ShowUnknownVersion() {
  const QString unknown = chip::version::Unknown();
  if (EditVersion->text() == unknownVersion_) EditVersion->setText(unknown);
  unknownVersion_ = unknown;
}

QString SystemControlGroup::PortName() const { return UartPort->currentText(); }

// Text that is no integer gives 0.
int SystemControlGroup::Rate() const { return text::IntegerText(UartBaud->currentText()).value_or(0); }

// The list position is itself the capacity code, as the search selects the item by capacityCode.
int SystemControlGroup::MemoryCapacity() const { return ComboType->currentIndex(); }

void SystemControlGroup::RefreshPortHints() {
  portMap_.StartAction();
  const auto ports = link::ListPorts(portMap_, link::PortIdentifier(), ItemTexts(UartPort));
  // Item i takes the hint of ports[i], so ListPorts has to give one entry for each text passed, in
  // the same order.
  for (int i = 0; i < UartPort->count(); ++i)
    UartPort->setItemData(i, command::PortHint(ports[i].path, ports[i].identity), Qt::ToolTipRole);
}

void SystemControlGroup::BtnSearchCmdClick() {
  command::Bench bench = context_.MakeBench();
  const auto found = chip::SearchDevice(bench, ItemTexts(UartPort), ItemTexts(UartBaud));
  // Without a device the three selections stay as they were.
  if (!found) return;
  ComboType->setCurrentIndex(found->capacityCode);
  // The indexes count within the texts passed to the search, so they fit these lists directly:
  // portIndex 2 selects the third port.
  UartPort->setCurrentIndex(found->portIndex);
  UartBaud->setCurrentIndex(found->rateIndex);
}

void SystemControlGroup::BtnControlCmdClick() {
  command::Bench bench = context_.MakeBench();
  chip::SendControlCommand(bench, {ComboCmd->currentIndex()});
}

void SystemControlGroup::BtnVersionClick() {
  command::Bench bench = context_.MakeBench();
  if (const auto version = chip::ReadChipVersion(bench)) EditVersion->setText(version->text);
}

void SystemControlGroup::BtnFlashCmdClick() { DownloadFont(memory::FontTarget::External); }

void SystemControlGroup::BtnEepromCmdClick() { DownloadFont(memory::FontTarget::Internal); }

void SystemControlGroup::DownloadFont(memory::FontTarget target) {
  command::Bench bench = context_.MakeBench();
  memory::FontDownloadInputs inputs{MemoryCapacity(), {}};
  // Checked before the file dialog, so nobody picks a file for a download that is refused. The
  // refusal carries the text to show.
  if (const auto refusal = memory::CheckFontDownload(target, bench.rate, inputs.memoryCapacity)) {
    bench.status.ShowStatus(*refusal);
    return;
  }
  const bool external = target == memory::FontTarget::External;
  inputs.path = bench.desktop.OpenFileDialog(
      external ? tr("打开外部字库文件") : tr("打开内部字库文件"), command::FileKind::Font);
  // An empty path means the dialog was cancelled; nothing is sent and the status is left alone.
  if (inputs.path.isEmpty()) return;
  const memory::MemoryOutcome outcome =
      external ? memory::DownloadExternalFont(bench, inputs) : memory::DownloadInternalFont(bench, inputs);
  if (outcome.bringToFront) bench.desktop.BringToFront();
}

}  // namespace osd::app
