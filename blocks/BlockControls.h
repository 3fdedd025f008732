#pragma once
#include <QString>

namespace osd::blocks {

// The values of the information-area page's controls, named as the controls
// are: texts as texts, list choices as item indexes, check boxes as bools,
// scroll bars as positions. The start values are the form's.

struct BlockHeadControls {
  bool CheckBlockEnable = true;
  bool CheckBlockEnter1 = true;
  bool CheckBlockAlign1 = false;
  int ComboBlockSize1 = 1;
  int ComboBlockFont1 = 0;
  int ComboBlockColor1 = 0;
  bool CheckBlockEnter2 = true;
  bool CheckBlockAlign2 = false;
  int ComboBlockSize2 = 1;
  int ComboBlockFont2 = 0;
  int ComboBlockColor2 = 1;
  int ScrollBlockRow = 2;
  int ScrollBlockColumn = 2;
  QString LabelBlockRow = QStringLiteral("2");
  QString LabelBlockColumn = QStringLiteral("2");
  QString EditBlockLeft;
  QString EditBlockTop;
  QString EditBlockRight;
  QString EditBlockBottom;
};

struct BlockPageControls {
  int PageBlock = 0;  // the active sub-page (BlockSubPage)
  int ComboDateTimeSelect = 0;
  int ComboSwitchSelect = 0;
  int ComboInfoSelect = 0;
  int ComboTextSelect = 0;

  BlockHeadControls head;

  QString ComboDateTimeFormat;  // an edit box despite its name

  int ComboSwitchInit = 0;
  QString EditSwitchLowString;
  QString EditSwitchHighString;

  int ComboInfoDot = 0;
  QString EditInfoInit = QStringLiteral("0");
  QString EditInfoScale = QStringLiteral("1000");
  QString EditInfoAlert = QStringLiteral("0");
  int ComboInfoRefresh = 0;
  QString EditInfoString;

  QString EditTextRepeat = QStringLiteral("3");
  QString EditTextTime = QStringLiteral("5");
  QString EditTextAddress;
  QString EditTextFile;

  // The selector index of the active sub-page.
  int Selected() const;
};

}  // namespace osd::blocks
