#pragma once
#include <QWidget>
#include <functional>

#include "app/PageContext.h"
#include "overlay/BannerCommand.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace osd::app {

// What the page runs on other pages.
struct UserPageLinks {
  // Clears the whole screen with the area command of the control page; the
  // demonstrations start with it.
  std::function<void()> clearWholeScreen;
  // The picture preview's handler, which two of this page's lists share.
  std::function<void()> previewListChanged;
};

// Page "其他应用&&演示": the scrolling banner, the demonstrations, the
// power-up program and the hidden font library test.
class UserPage : public QWidget {
  Q_OBJECT

 public:
  UserPage(PageContext& context, UserPageLinks links);

 private:
  void Build();
  QWidget* BuildBannerGroup();
  QWidget* BuildDemoGroup();
  QWidget* BuildProgramAndLibraryTest();

  overlay::BannerFields BannerFields() const;

  void BtnAdCmdClick();
  void BtnUserFontClick();
  void BtnUserImageClick();
  void BtnUserStaticClick();
  void BtnUserLibTestClick();
  void PanelUserLibDblClick();

  PageContext& context_;
  UserPageLinks links_;

  QTreeWidget* ListAdText = nullptr;
  QComboBox* ComboAdSize = nullptr;
  QComboBox* ComboAdFont = nullptr;
  QComboBox* ComboAdColor = nullptr;
  QComboBox* ComboAdSpace = nullptr;
  QLineEdit* EditAdLeft = nullptr;
  QLineEdit* EditAdRight = nullptr;
  QLineEdit* EditAdBottom = nullptr;
  QComboBox* ComboAdSpeed = nullptr;
  QComboBox* ComboAdStep = nullptr;
  QComboBox* ComboAdItem = nullptr;
  QCheckBox* CheckAdAlign = nullptr;
  QCheckBox* CheckAdEnable = nullptr;
  QCheckBox* CheckAdCtrl = nullptr;
  QPushButton* BtnAdCmd = nullptr;
  QPushButton* BtnUserFont = nullptr;
  QComboBox* ComboUserFontColor = nullptr;
  QCheckBox* CheckUserFontClear = nullptr;
  QCheckBox* CheckUserFontSize = nullptr;
  QPushButton* BtnUserImage = nullptr;
  QComboBox* ComboUserImageColor = nullptr;
  QCheckBox* CheckUserImageClear = nullptr;
  QLabel* ScreenImage = nullptr;
  QPushButton* BtnUserStatic = nullptr;
  QGroupBox* GroupUserLib = nullptr;
  QComboBox* ComboUserLibColor = nullptr;
  QComboBox* ComboUserLibFont = nullptr;
  QComboBox* ComboUserLibBlock = nullptr;
  QPushButton* BtnUserLibTest = nullptr;
  QFrame* PanelUserLib = nullptr;
};

}  // namespace osd::app
