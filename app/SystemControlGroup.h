#pragma once
#include <QGroupBox>

#include "app/PageContext.h"
#include "link/PortMap.h"
#include "memory/FontDownload.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace osd::app {

// The group " 系统控制 ": the port, rate and memory size every action runs
// with, the chip version, the device search and the font library downloads.
class SystemControlGroup : public QGroupBox {
  Q_OBJECT

 public:
  // portMap gives each port item its device, shown as the item's hint when
  // the list opens.
  SystemControlGroup(PageContext& context, link::PortMap& portMap);

  QString PortName() const;
  int Rate() const;  // 0 when the rate item is not a number
  int MemoryCapacity() const;
  // Enter that no other control takes runs this button.
  QPushButton* DefaultButton() const { return BtnSearchCmd; }

 private:
  // The version edit shows "unknown" in the language shown until a chip answers.
  void ShowUnknownVersion();
  void Build();
  void RefreshPortHints();

  void BtnSearchCmdClick();
  void BtnControlCmdClick();
  void BtnVersionClick();
  void BtnFlashCmdClick();
  void BtnEepromCmdClick();
  // Asks for the file once the download may start, then runs it.
  void DownloadFont(memory::FontTarget target);

  PageContext& context_;
  link::PortMap& portMap_;
  QString unknownVersion_;  // as last shown

  QComboBox* UartPort = nullptr;
  QComboBox* UartBaud = nullptr;
  QComboBox* ComboType = nullptr;
  QLineEdit* EditVersion = nullptr;
  QPushButton* BtnSearchCmd = nullptr;
  QPushButton* BtnFlashCmd = nullptr;
  QPushButton* BtnEepromCmd = nullptr;
  QPushButton* BtnVersion = nullptr;
  QLabel* LabelCmd = nullptr;
  QComboBox* ComboCmd = nullptr;
  QPushButton* BtnControlCmd = nullptr;
};

}  // namespace osd::app
