/*
 * Declares the page that gathers a string's settings; Build fills in the control pointers before
 * the constructor connects the handlers to them.
 */
#pragma once
#include <QWidget>

#include "app/PageContext.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace osd::app {

// Page "字符串叠加": a string drawn in a rectangle with its display
// attributes and spacing.
class StringPage : public QWidget {
  Q_OBJECT

 public:
  explicit StringPage(PageContext& context);

 private:
  void Build();

  void ScrollStringColumnChange();
  void ScrollStringRowChange();
  void BtnStringCmdClick();

  // Held by reference, so the context must outlive the page.
  PageContext& context_;

  // This and the pointers below are null until Build runs. The controls then belong to the page as
  // Qt children and need no delete.
  QLineEdit* EditString = nullptr;
  QLineEdit* EditStringLeft = nullptr;
  QLineEdit* EditStringTop = nullptr;
  QLineEdit* EditStringRight = nullptr;
  QLineEdit* EditStringBottom = nullptr;
  QComboBox* ComboStringSize = nullptr;
  QComboBox* ComboStringFont = nullptr;
  QComboBox* ComboStringColor = nullptr;
  QCheckBox* CheckStringEnter = nullptr;
  QCheckBox* CheckStringAlign = nullptr;
  QScrollBar* ScrollStringColumn = nullptr;
  QScrollBar* ScrollStringRow = nullptr;
  QLabel* LabelStringColumn = nullptr;
  QLabel* LabelStringRow = nullptr;
  QPushButton* BtnStringCmd = nullptr;
};

}  // namespace osd::app
