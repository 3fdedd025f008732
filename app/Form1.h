#pragma once
#include <QImage>
#include <QMainWindow>
#include <QString>
#include <memory>

#include "command/Bench.h"
#include "command/Desktop.h"
#include "command/Sinks.h"
#include "link/FrameBuffer.h"
#include "link/Port.h"
#include "link/PortMap.h"

class QCheckBox;
class QComboBox;
class QFileDialog;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace osd::app {

// What the window is started with. Tests inject a port, a resolver for the
// port list's hints and their own desktop (which then answers every dialog
// and box); a user's start-up passes only the folder.
struct Form1Setup {
  QString appDirectory;
  link::Port* port = nullptr;        // nullptr: the window's own SerialLink
  link::PortResolver resolver;       // empty: the folder first, then the system's ports
  command::Desktop* desktop = nullptr;  // nullptr: real dialogs and boxes
};

// The one main window. Its controls are the program's state: each handler
// reads the controls it needs, runs a command and writes the results back.
// Every control is also found by its member name as objectName.
class TForm1 : public QMainWindow, public command::StatusSink, public command::LogSink, public command::Desktop {
 public:
  explicit TForm1(Form1Setup setup, QWidget* parent = nullptr);
  ~TForm1() override;

  // Set when start-up failed and the program must end without serving events.
  bool TerminationRequested() const { return terminationRequested_; }
  const QString& AppDirectory() const { return appDirectory_; }

  // The port and rate chosen in the window, with the link, buffer and sinks.
  command::Bench MakeBench();
  link::Port& LinkPort() { return *port_; }
  link::FrameBuffer& Frames() { return *frames_; }
  // The two-level bitmap the picture commands send (the preview's content).
  const QImage& PreviewBitmap() const { return previewBitmap_; }

  // StatusSink, LogSink
  void ShowStatus(const QString& text) override;
  void LogBytes(const QString& prefix, int count, const uint8_t* bytes) override;

  // Desktop
  QString OpenFileDialog(const QString& title, command::FileKind kind) override;
  void MessageBox(const QString& text) override;
  bool AskOkCancel(const QString& text) override;
  void ProcessPaintEvents() override;
  void ProcessPendingEvents() override;
  void SetWindowEnabled(bool enabled) override;
  void SetBusy(bool busy) override;
  void ShowProgress(int percent) override;

  // Event handlers: system control and parameters.
  void BtnSearchCmdClick();
  void BtnControlCmdClick();
  void BtnVersionClick();
  void BtnConfigPalClick();
  void BtnConfigNtscClick();
  void BtnConfigCmdClick();
  void BtnSetTimeCmdClick();
  // Memory downloads.
  void BtnFlashCmdClick();
  void BtnEepromCmdClick();
  void BtnUserStaticClick();
  // Information areas.
  void BlockAllInit();
  void BtnBlockCmdClick();
  void EditTextFileClick();
  // Overlay pages.
  void ScrollStringColumnChange();
  void ScrollStringRowChange();
  void BtnStringCmdClick();
  void BtnClearSetClick();
  void BtnFillSetClick();
  void BtnScreenSetClick();
  void BtnClearCmdClick();
  void BtnLineCmdClick();
  void BtnCircleCmdClick();
  void BtnDmaCmdClick();
  void ComboImageSelectChange();
  void BtnImageCmdClick();
  void BtnCursorCmdClick();
  void ListAviImageSelectItem();
  void ComboFrameColorChange();
  void BtnAviCmdClick();
  void BtnAdCmdClick();
  // Demonstrations.
  void BtnUserFontClick();
  void BtnUserImageClick();
  void BtnUserLibTestClick();
  void PanelUserLibDblClick();

  // " 系统控制 "
  QGroupBox* GroupControl = nullptr;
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

  // " 参数设置 "
  QGroupBox* GroupConfig = nullptr;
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

  // The overlay pages, the communication record, the status bar.
  QTabWidget* PageOsd = nullptr;
  QWidget* TabBlock = nullptr;
  QWidget* TabString = nullptr;
  QWidget* TabImage = nullptr;
  QWidget* TabControl = nullptr;
  QWidget* TabUser = nullptr;
  QPlainTextEdit* MemoProtocol = nullptr;
  QLabel* StatusLine = nullptr;
  QLabel* StatusVersion = nullptr;
  QLabel* StatusWeb = nullptr;
  QProgressBar* StatusProgress = nullptr;
  QFileDialog* OpenDialog = nullptr;

  // Page "日期&&时间叠加": the information areas.
  QCheckBox* CheckBlockEnable = nullptr;
  QGroupBox* GroupBlockParam1 = nullptr;
  QGroupBox* GroupBlockParam2 = nullptr;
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
  QWidget* TabDateTime = nullptr;
  QWidget* TabSwitch = nullptr;
  QWidget* TabInfo = nullptr;
  QWidget* TabText = nullptr;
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

  // Page "字符串叠加".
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

  // Page "图象&&光标叠加": pictures, cursor, circles, animation.
  QComboBox* ComboImageSelect = nullptr;
  QComboBox* ComboImageColor = nullptr;
  QLineEdit* EditImageLeft = nullptr;
  QLineEdit* EditImageTop = nullptr;
  QLineEdit* EditImageWidth = nullptr;
  QLineEdit* EditImageHeight = nullptr;
  QCheckBox* CheckImageSize = nullptr;
  QCheckBox* CheckCursorEnable = nullptr;
  QCheckBox* CheckCursorImage = nullptr;
  QPushButton* BtnImageCmd = nullptr;
  QPushButton* BtnCursorCmd = nullptr;
  QFrame* PanelOsd = nullptr;
  QLabel* ImageOsd = nullptr;
  QLineEdit* EditCircleLeft = nullptr;
  QLineEdit* EditCircleTop = nullptr;
  QComboBox* ComboCircleRadius = nullptr;
  QComboBox* ComboCircleMode = nullptr;
  QComboBox* ComboCircleWidth = nullptr;
  QComboBox* ComboCircleColor = nullptr;
  QPushButton* BtnCircleCmd = nullptr;
  QTreeWidget* ListAviImage = nullptr;
  QComboBox* ComboFrameColor = nullptr;
  QLineEdit* EditAviWidth = nullptr;
  QLineEdit* EditAviHeight = nullptr;
  QLineEdit* EditAviLeft = nullptr;
  QLineEdit* EditAviTop = nullptr;
  QComboBox* ComboAviSpeed = nullptr;
  QComboBox* ComboAviFrame = nullptr;
  QCheckBox* CheckAviSize = nullptr;
  QCheckBox* CheckAviEnable = nullptr;
  QCheckBox* CheckAviCtrl = nullptr;
  QPushButton* BtnAviCmd = nullptr;

  // Page "控制叠加": areas, lines, display memory.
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

  // Page "其他应用&&演示": banner, demonstrations, static program, library test.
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

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // A long action serves window events while it runs; closing then would pull
  // the window away under it, so a close waits until the action is over.
  void closeEvent(QCloseEvent* event) override;

 private:
  // Building the window, one part per file.
  void BuildWindow();
  QWidget* BuildGroupControl();
  QWidget* BuildGroupConfig();
  QWidget* BuildMemo();
  void BuildStatusBar();
  void BuildOpenDialog();
  QWidget* BuildTabBlock();
  QWidget* BuildPageBlock();
  QWidget* BuildTabString();
  QWidget* BuildTabImage();
  QWidget* BuildPictureGroup();
  QWidget* BuildCircleGroup();
  QWidget* BuildAnimationGroup();
  QWidget* BuildTabControl();
  QWidget* BuildTabUser();
  QWidget* BuildBannerGroup();
  QWidget* BuildDemoGroup();
  void ConnectEvents();
  void ConnectDesktopEvents();
  void RefreshPortHints();

  // Start-up, in order; each failure requests termination.
  void RunStartup();
  void SetCoordinateDefaults();
  void FillNumberLists();
  bool CheckPreciseTimer();
  bool CreatePreview();
  void FailStartup(const QString& message);
  void ShowPreview();

  QString appDirectory_;
  link::PortResolver resolver_;
  std::unique_ptr<link::Port> ownPort_;
  link::Port* port_ = nullptr;
  command::Desktop* desktopOverride_ = nullptr;
  std::unique_ptr<link::FrameBuffer> frames_;
  QImage previewBitmap_;
  bool terminationRequested_ = false;
  int busyDepth_ = 0;
};

}  // namespace osd::app
