#include "app/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/AfterFirstPaint.h"
#include "app/BitmapFile.h"
#include "app/ChipPreview.h"
#include "app/ImagePage.h"
#include "app/OverlayPages.h"
#include "app/ParameterGroup.h"
#include "app/PreviewedPort.h"
#include "app/ProtocolRecord.h"
#include "app/ScreenLayout.h"
#include "app/ShownTexts.h"
#include "app/LanguageSwitch.h"
#include "app/StatusLine.h"
#include "app/SystemControlGroup.h"
#include "app/WindowDesktop.h"
#include "app/WindowRuntime.h"
#include "app/WindowStyle.h"
#include "link/PreciseDelay.h"
#include "link/Protocol.h"
#include "link/SerialLink.h"

namespace osd::app {

namespace {

constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 700;
constexpr int kLeftColumnWidth = 330;

constexpr int kWhite = 1;

const QString kSimulatorPort = QStringLiteral("COM1");

}  // namespace

MainWindow::MainWindow(WindowSetup setup, QWidget* parent)
    : QMainWindow(parent),
      appDirectory_(std::move(setup.appDirectory)),
      portMap_(std::make_unique<link::PortMap>(appDirectory_, std::move(setup.systemPorts))),
      port_(setup.port) {
  if (!port_) {
    ownPort_ = std::make_unique<link::SerialLink>(portMap_->Resolver());
    port_ = ownPort_.get();
  }
  preview_ = std::make_unique<ChipPreview>();
  previewedPort_ = std::make_unique<PreviewedPort>(*port_, *preview_);
  BuildFrame();
  if (!setup.simulatorDevice.isEmpty()) RunOnSimulator(setup.simulatorDevice);
  BuildStatusBar();
  desktop_ = setup.desktop;
  if (!desktop_) {
    ownDesktop_ = std::make_unique<WindowDesktop>(*this, *progress_, *cancel_, appDirectory_);
    desktop_ = ownDesktop_.get();
  }
  record_ = new ProtocolRecord;
  runtime_ = std::make_unique<WindowRuntime>(*previewedPort_, *portMap_, *statusLine_, *record_, *desktop_, appDirectory_);
  BuildRegions();
  shown::Own(this, [this] { ShowCaption(); });
  port_->ClosePort();
  finishStartup_ = new AfterFirstPaint(*this, [this] {
    RunStartupChecks();
    pages_->BuildAll();
  });
}

MainWindow::~MainWindow() = default;

void MainWindow::FinishStartup() { finishStartup_->RunNow(); }

bool MainWindow::StartupFinished() const { return finishStartup_->HasRun(); }

PageContext& MainWindow::Context() { return *runtime_; }

void MainWindow::BuildFrame() {
  setObjectName(QStringLiteral("Form1"));
  caption_ = style::kCaption;
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWindowWidth, kWindowHeight);
  setFont(style::WindowFont());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, style::kBackground);
  setPalette(palette);
  setAutoFillBackground(true);
}

void MainWindow::RunOnSimulator(const QString& device) {
  portMap_->Pin(kSimulatorPort, device);
  caption_ = style::kSimulatorCaption;
}

void MainWindow::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar"));
  bar->setSizeGripEnabled(false);
  const auto panel = [bar](QLabel* label, int width, int stretch) {
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(width);
    if (stretch == 0) label->setFixedWidth(width);
    bar->addWidget(label, stretch);
  };
  const auto named = [](const char* name, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
  };
  statusLine_ = new StatusLine(QString());
  shown::KeepText(statusLine_, style::kWelcome);
  panel(statusLine_, 600, 0);
  progress_ = new QProgressBar;
  progress_->setObjectName(QStringLiteral("StatusProgress"));
  progress_->setRange(0, 100);
  progress_->setFixedWidth(100);
  progress_->hide();
  bar->addWidget(progress_);
  cancel_ = new QPushButton;
  shown::KeepText(cancel_, QT_TR_NOOP("取消"));
  cancel_->setObjectName(QStringLiteral("BtnDownloadCancel"));
  cancel_->hide();
  bar->addWidget(cancel_);
  QLabel* version = named("StatusVersion", QString());
  shown::KeepText(version, style::kVersion);
  panel(version, 100, 0);
  // The last panel takes what is left of the bar, so its text is never cut.
  QLabel* web = named("StatusWeb", style::kWebAddress);
  panel(web, 50, 1);
  PutLanguageSwitch(*web);
}

// The groups and the record on the left, the overlay pages on the right.
void MainWindow::BuildRegions() {
  auto* central = new QWidget;
  auto* columns = new QHBoxLayout(central);
  columns->setContentsMargins(4, 4, 4, 0);
  columns->setSpacing(6);

  auto* left = new QVBoxLayout;
  left->setSpacing(4);
  systemControl_ = new SystemControlGroup(*runtime_, *portMap_);
  runtime_->ReadChoicesFrom(*systemControl_);
  auto* parameters = new ParameterGroup(*runtime_);
  systemControl_->setFixedWidth(kLeftColumnWidth);
  parameters->setFixedWidth(kLeftColumnWidth);
  left->addWidget(systemControl_);
  left->addWidget(parameters);
  left->addWidget(record_, 1);
  columns->addLayout(left);
  columns->addWidget(BuildPages(), 1);
  setCentralWidget(central);
}

QTabWidget* MainWindow::BuildPages() {
  auto* tabs = new QTabWidget;
  tabs->setObjectName(QStringLiteral("PageOsd"));
  // The preview is drawn once start-up has made it, whenever its page is built.
  pages_ = new OverlayPages(*tabs, *runtime_, [this](ImagePage& page) {
    if (previewCreated_) page.ShowPreview();
  });
  // In the corner beside the tabs, where it takes no room from any control.
  // The tabs leave too little room there for its caption, which it keeps as
  // its tooltip.
  auto* layoutButton = new QToolButton;
  layoutButton->setObjectName(QStringLiteral("BtnScreenLayout"));
  shown::KeepText(layoutButton, QT_TR_NOOP("屏幕布局…"));
  shown::KeepToolTip(layoutButton, QT_TR_NOOP("屏幕布局…"));
  layoutButton->setIcon(ScreenLayout::ButtonIcon());
  layoutButton->setIconSize(QSize(22, 18));
  layoutButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
  layoutButton->setAutoRaise(true);
  tabs->setCornerWidget(layoutButton, Qt::TopRightCorner);
  connect(layoutButton, &QToolButton::clicked, this, &MainWindow::BtnScreenLayoutClick);
  tabs_ = tabs;
  return tabs;
}

void MainWindow::BtnScreenLayoutClick() {
  if (!screenLayout_) {
    const auto busy = [this] { return ownDesktop_ && ownDesktop_->IsBusy(); };
    screenLayout_ = std::make_unique<ScreenLayout>(Pages(), *tabs_, *preview_, appDirectory_, busy, this);
  }
  screenLayout_->show();
  screenLayout_->raise();
  screenLayout_->activateWindow();
}

void MainWindow::ShowCaption() {
  setWindowTitle(tr(caption_));
  QGuiApplication::setApplicationDisplayName(windowTitle());
}

void MainWindow::RunStartupChecks() {
  if (!CheckPreciseTimer()) return;
  previewCreated_ = CreatePreview();
  // A page asked for before the checks ran is built without its preview.
  if (ImagePage* image = previewCreated_ ? pages_->BuiltImage() : nullptr) image->ShowPreview();
}

bool MainWindow::CheckPreciseTimer() {
  if (link::PreciseDelay(1)) return true;
  FailStartup(tr("系统没有精确定时器，程序异常终止！"));
  return false;
}

// The preview's blank bitmap is written and read back through a private
// temporary file: the working folder may be read-only, and a file or link of
// any name there is left alone.
bool MainWindow::CreatePreview() {
  const QString temporaryFolder = QDir::tempPath();  // empty when it does not exist
  QTemporaryFile file(QDir(temporaryFolder).filePath(QStringLiteral("ImageOsd-XXXXXX.bmp")));
  if (temporaryFolder.isEmpty() || !file.open() ||
      !CreateBitmapFile(file.fileName(), link::kFieldWidth, link::kFieldHeight, kWhite)) {
    FailStartup(tr("初始化演示图象失败！"));
    return false;
  }
  QImageReader reader(file.fileName());
  const QImage blank = reader.read();
  if (blank.isNull()) {
    FailStartup(reader.errorString());
    return false;
  }
  return true;
}

void MainWindow::FailStartup(const QString& message) {
  // Nothing the user does from here on reaches the controls.
  setEnabled(false);
  desktop_->BringToFront();
  desktop_->MessageBox(message);
  terminationRequested_ = true;
  QCoreApplication::exit();  // RunOsdBench sees the request and fails
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if ((ownDesktop_ && ownDesktop_->IsBusy()) || !centralWidget()->isEnabled()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Esc stops a download, wherever the focus is.
  if (event->key() == Qt::Key_Escape && cancel_->isVisible()) {
    cancel_->click();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A focused button takes Enter for itself, as in any dialog; Enter that
    // no control took runs the default button, the device search.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* target = focused && focused->hasFocus() ? focused : systemControl_->DefaultButton();
    if (target->isEnabled()) {
      target->click();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace osd::app
