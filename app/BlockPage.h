#pragma once
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QStringList>

#include "blocks/BlockControls.h"
#include "blocks/BlockRecords.h"

class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

// Keeps the eleven information-area records in step with the controls of the
// information-area page, found by name under the window: every change of a
// value control is stored at once in the selected record (and a correction
// shown at once), every change of sub-page or selector shows that record.
class BlockPage : public QObject {
  Q_OBJECT

 public:
  // The page of this window, created on first use as the window's child.
  static BlockPage& Of(QWidget* window);

  explicit BlockPage(QWidget* window);

  BlockRecords& records() { return records_; }
  // Names of page controls the window lacks (empty when all are there).
  const QStringList& missing() const { return missing_; }

  void BlockAllInit();
  void BlockAllSave();
  void BlockAllLoad();
  void BlockEventsEnable(bool on);

  // The controls' values, and writing values back (only what differs, so
  // typing keeps its cursor).
  BlockPageControls Read() const;
  void Write(const BlockPageControls& values);

 private:
  template <typename T>
  T* Find(QWidget* window, const char* name);
  void FindHeadControls(QWidget* window);
  void FindKindControls(QWidget* window);
  void Connect(QObject* sender, bool selector);

  BlockRecords records_;
  QStringList missing_;
  QList<QMetaObject::Connection> connections_;

  QTabWidget* PageBlock = nullptr;
  QComboBox* ComboDateTimeSelect = nullptr;
  QComboBox* ComboSwitchSelect = nullptr;
  QComboBox* ComboInfoSelect = nullptr;
  QComboBox* ComboTextSelect = nullptr;

  QAbstractButton* CheckBlockEnable = nullptr;
  QAbstractButton* CheckBlockEnter1 = nullptr;
  QAbstractButton* CheckBlockAlign1 = nullptr;
  QComboBox* ComboBlockSize1 = nullptr;
  QComboBox* ComboBlockFont1 = nullptr;
  QComboBox* ComboBlockColor1 = nullptr;
  QAbstractButton* CheckBlockEnter2 = nullptr;
  QAbstractButton* CheckBlockAlign2 = nullptr;
  QComboBox* ComboBlockSize2 = nullptr;
  QComboBox* ComboBlockFont2 = nullptr;
  QComboBox* ComboBlockColor2 = nullptr;
  QAbstractSlider* ScrollBlockRow = nullptr;
  QAbstractSlider* ScrollBlockColumn = nullptr;
  QLabel* LabelBlockRow = nullptr;
  QLabel* LabelBlockColumn = nullptr;
  QLineEdit* EditBlockLeft = nullptr;
  QLineEdit* EditBlockTop = nullptr;
  QLineEdit* EditBlockRight = nullptr;
  QLineEdit* EditBlockBottom = nullptr;

  QLineEdit* ComboDateTimeFormat = nullptr;
  QComboBox* ComboSwitchInit = nullptr;
  QLineEdit* EditSwitchLowString = nullptr;
  QLineEdit* EditSwitchHighString = nullptr;
  QComboBox* ComboInfoDot = nullptr;
  QLineEdit* EditInfoInit = nullptr;
  QLineEdit* EditInfoScale = nullptr;
  QLineEdit* EditInfoAlert = nullptr;
  QComboBox* ComboInfoRefresh = nullptr;
  QLineEdit* EditInfoString = nullptr;
  QLineEdit* EditTextRepeat = nullptr;
  QLineEdit* EditTextTime = nullptr;
  QLineEdit* EditTextAddress = nullptr;
  QLineEdit* EditTextFile = nullptr;
};
