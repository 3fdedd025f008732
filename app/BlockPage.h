#pragma once
#include <QList>
#include <QMetaObject>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/BlockBinding.h"
#include "app/PageContext.h"
#include "blocks/BlockControls.h"
#include "blocks/BlockRecords.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace osd::app {

// Page "日期&&时间叠加": the eleven information areas. The page keeps their
// records in step with its controls: every change of a value control is
// stored at once in the record shown (and a correction shown at once), every
// change of sub-page or selector shows the record it chooses. The page is
// shown first with its date and time sub-page alone; the other three, which
// no one sees until code chooses them, are built by BuildHiddenSubPages (the
// window's start-up does so right after its first paint) with the values they
// would have had from the start.
class BlockPage : public QWidget {
  Q_OBJECT

 public:
  explicit BlockPage(PageContext& context);

  void BuildHiddenSubPages();
  bool HiddenSubPagesBuilt() const { return hiddenSubPagesBuilt_; }
  const blocks::BlockRecords& records() const { return records_; }

 private:
  void Build();
  QWidget* BuildPageBlock();
  void BuildSwitchPage();
  void BuildInfoPage();
  void BuildTextPage();
  // Binds every control built so far.
  void Bind();

  void BlockAllInit();
  void BlockAllSave();
  void BlockAllLoad();
  void BlockEventsEnable(bool on);
  blocks::BlockPageControls Read() const;
  void Write(const blocks::BlockPageControls& values);
  // Reads the controls, lets step change the values and the records, and
  // writes the values back, with the change events off meanwhile.
  void Rewrite(const std::function<void(blocks::BlockPageControls&)>& step);

  void BtnBlockCmdClick();
  void EditTextFileClick();

  PageContext& context_;
  blocks::BlockRecords records_;
  // What every control starts with, for the sub-pages built later.
  blocks::BlockPageControls startValues_;
  QWidget* switchPage_ = nullptr;
  QWidget* infoPage_ = nullptr;
  QWidget* textPage_ = nullptr;
  bool hiddenSubPagesBuilt_ = false;
  std::vector<BlockBinding> bindings_;
  QList<QMetaObject::Connection> connections_;

  QCheckBox* CheckBlockEnable = nullptr;
  QCheckBox* CheckBlockEnter1 = nullptr;
  QCheckBox* CheckBlockAlign1 = nullptr;
  QComboBox* ComboBlockSize1 = nullptr;
  QComboBox* ComboBlockFont1 = nullptr;
  QComboBox* ComboBlockColor1 = nullptr;
  QCheckBox* CheckBlockEnter2 = nullptr;
  QCheckBox* CheckBlockAlign2 = nullptr;
  QComboBox* ComboBlockSize2 = nullptr;
  QComboBox* ComboBlockFont2 = nullptr;
  QComboBox* ComboBlockColor2 = nullptr;
  QScrollBar* ScrollBlockRow = nullptr;
  QScrollBar* ScrollBlockColumn = nullptr;
  QLabel* LabelBlockRow = nullptr;
  QLabel* LabelBlockColumn = nullptr;
  QLineEdit* EditBlockLeft = nullptr;
  QLineEdit* EditBlockTop = nullptr;
  QLineEdit* EditBlockRight = nullptr;
  QLineEdit* EditBlockBottom = nullptr;
  QTabWidget* PageBlock = nullptr;
  QComboBox* ComboDateTimeSelect = nullptr;
  QLineEdit* ComboDateTimeFormat = nullptr;  // an edit box despite its name
  QComboBox* ComboSwitchSelect = nullptr;
  QComboBox* ComboSwitchInit = nullptr;
  QLineEdit* EditSwitchLowString = nullptr;
  QLineEdit* EditSwitchHighString = nullptr;
  QComboBox* ComboInfoSelect = nullptr;
  QComboBox* ComboInfoDot = nullptr;
  QComboBox* ComboInfoRefresh = nullptr;
  QLineEdit* EditInfoAlert = nullptr;
  QLineEdit* EditInfoScale = nullptr;
  QLineEdit* EditInfoInit = nullptr;
  QLineEdit* EditInfoString = nullptr;
  QComboBox* ComboTextSelect = nullptr;
  QLineEdit* EditTextRepeat = nullptr;
  QLineEdit* EditTextTime = nullptr;
  QLineEdit* EditTextAddress = nullptr;
  QLineEdit* EditTextFile = nullptr;
  QPushButton* BtnBlockCmd = nullptr;
};

}  // namespace osd::app
