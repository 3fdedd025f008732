#pragma once
#include <QWidget>
#include <functional>

#include "app/PageContext.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace osd::app {

// Page "控制叠加": clearing and filling areas, lines, and direct writes into
// display memory.
class ControlPage : public QWidget {
  Q_OBJECT

 public:
  // previewListChanged runs when one of the page's lists that share the
  // picture preview's handler is chosen.
  ControlPage(PageContext& context, std::function<void()> previewListChanged);

  // What a demonstration does before it draws: clear both colours of the
  // whole screen and run the area command exactly as its button does. The
  // fill boxes stay as the user left them; the controls keep these values.
  void ClearWholeScreen();

 private:
  void Build();

  void BtnClearSetClick();
  void BtnFillSetClick();
  void BtnScreenSetClick();
  void BtnClearCmdClick();
  void BtnLineCmdClick();
  void BtnDmaCmdClick();

  PageContext& context_;

  QLineEdit* EditClearLeft = nullptr;
  QLineEdit* EditClearTop = nullptr;
  QLineEdit* EditClearRight = nullptr;
  QLineEdit* EditClearBottom = nullptr;
  QCheckBox* CheckClearFront = nullptr;
  QCheckBox* CheckClearBack = nullptr;
  QCheckBox* CheckFillFront = nullptr;
  QCheckBox* CheckFillBack = nullptr;
  QPushButton* BtnClearSet = nullptr;
  QPushButton* BtnFillSet = nullptr;
  QPushButton* BtnScreenSet = nullptr;
  QPushButton* BtnClearCmd = nullptr;
  QLineEdit* EditLineLeft = nullptr;
  QLineEdit* EditLineTop = nullptr;
  QLineEdit* EditLineLength = nullptr;
  QComboBox* ComboLineWidth = nullptr;
  QComboBox* ComboLineMode = nullptr;
  QComboBox* ComboLineColor = nullptr;
  QPushButton* BtnLineCmd = nullptr;
  QLineEdit* EditDmaAddr = nullptr;
  QLineEdit* EditDmaData = nullptr;
  QComboBox* ComboDmaMode = nullptr;
  QComboBox* ComboDmaColor = nullptr;
  QComboBox* ComboDmaContinue = nullptr;
  QComboBox* ComboDmaBreak = nullptr;
  QPushButton* BtnDmaCmd = nullptr;
};

}  // namespace osd::app
