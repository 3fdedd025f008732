#pragma once
#include <QGroupBox>

#include "app/PageContext.h"
#include "chip/DisplayParameters.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace osd::app {

// The group " 参数设置 ": the overlay offsets, enable and priority, their PAL
// and NTSC defaults, and setting the chip's clock.
class ParameterGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit ParameterGroup(PageContext& context);

 private:
  void Build();
  void ShowParameters(const chip::ParameterFields& fields);

  void BtnConfigPalClick();
  void BtnConfigNtscClick();
  void BtnConfigCmdClick();
  void BtnSetTimeCmdClick();

  PageContext& context_;

  QLineEdit* EditRowOffsetIn = nullptr;
  QLineEdit* EditColumnOffsetIn = nullptr;
  QLineEdit* EditRowOffsetEx = nullptr;
  QLineEdit* EditColumnOffsetEx = nullptr;
  QCheckBox* CheckEnable = nullptr;
  QCheckBox* CheckResp = nullptr;
  QPushButton* BtnConfigPal = nullptr;
  QPushButton* BtnConfigNtsc = nullptr;
  QPushButton* BtnConfigCmd = nullptr;
  QPushButton* BtnSetTimeCmd = nullptr;
};

}  // namespace osd::app
