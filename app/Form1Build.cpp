// The window's frame: size, font, colours, the three regions, the
// communication record, the status bar and the shared open-file dialog.
#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Form1.h"
#include "app/WindowStyle.h"

namespace osd::app {

namespace {

// Assembles the main window from parts built by the form's other methods: a narrow left column
// with two groups and the communication record, a tab widget with the overlay pages on the right,
// and a status bar below. BuildWindow drives the order and finishes with the status bar and the
// open-file dialog. The builders leave their widgets in members of the form, which the event
// connections, handlers and start-up steps use afterwards, so BuildWindow has to run before those.
constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 700;
// Of the 1000 points of window width, the margins take 8, the column gap 6 and this column 330,
// which leaves 656 for the overlay pages.
constexpr int kLeftColumnWidth = 330;

}  // namespace

void TForm1::BuildWindow() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(style::kCaption);
  // CustomizeWindowHint drops the default title bar hints, so the listed ones decide what is
  // shown. The maximize button is left out because the size is fixed.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWindowWidth, kWindowHeight);
  setFont(style::WindowFont());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, style::kBackground);
  setPalette(palette);
  setAutoFillBackground(true);

  auto* central = new QWidget;
  auto* columns = new QHBoxLayout(central);
  columns->setContentsMargins(4, 4, 4, 0);
  columns->setSpacing(6);

  auto* left = new QVBoxLayout;
  left->setSpacing(4);
  QWidget* control = BuildGroupControl();
  QWidget* config = BuildGroupConfig();
  control->setFixedWidth(kLeftColumnWidth);
  config->setFixedWidth(kLeftColumnWidth);
  left->addWidget(control);
  left->addWidget(config);
  // The stretch factor gives the record the height that the two groups above it leave over.
  left->addWidget(BuildMemo(), 1);
  columns->addLayout(left);

  PageOsd = new QTabWidget;
  PageOsd->setObjectName(QStringLiteral("PageOsd"));
  // A doubled "&" in a tab caption shows as one "&".
  PageOsd->addTab(BuildTabBlock(), QStringLiteral("日期&&时间叠加"));
  PageOsd->addTab(BuildTabString(), QStringLiteral("字符串叠加"));
  PageOsd->addTab(BuildTabImage(), QStringLiteral("图象&&光标叠加"));
  PageOsd->addTab(BuildTabControl(), QStringLiteral("控制叠加"));
  PageOsd->addTab(BuildTabUser(), QStringLiteral("其他应用&&演示"));
  columns->addWidget(PageOsd, 1);

  setCentralWidget(central);
  BuildStatusBar();
  BuildOpenDialog();
}

QWidget* TForm1::BuildMemo() {
  MemoProtocol = new QPlainTextEdit;
  MemoProtocol->setObjectName(QStringLiteral("MemoProtocol"));
  // Without wrapping, one record line stays one visible line, and long ones are reached with the
  // horizontal scroll bar.
  MemoProtocol->setLineWrapMode(QPlainTextEdit::NoWrap);
  MemoProtocol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoProtocol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoProtocol->setFont(style::WindowFont());
  QPalette palette = MemoProtocol->palette();
  palette.setColor(QPalette::Text, Qt::black);
  MemoProtocol->setPalette(palette);
  // The heading and one empty line; every record line is appended after them.
  MemoProtocol->setPlainText(QStringLiteral("【通信数据记录】\n"));
  return MemoProtocol;
}

void TForm1::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar"));
  bar->setSizeGripEnabled(false);
  // A stretch of 0 makes the width fixed; with any other stretch the width is only a minimum and
  // the panel grows.
  const auto panel = [bar](const char* name, const QString& text, int width, int stretch) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(width);
    if (stretch == 0) label->setFixedWidth(width);
    bar->addWidget(label, stretch);
    return label;
  };
  StatusLine = panel("StatusLine", style::kWelcome, 600, 0);
  StatusProgress = new QProgressBar;
  StatusProgress->setObjectName(QStringLiteral("StatusProgress"));
  StatusProgress->setRange(0, 100);
  StatusProgress->setFixedWidth(100);
  // Hidden explicitly before it joins the bar, so adding it does not show it, and it takes no room
  // until it is shown.
  StatusProgress->hide();
  bar->addWidget(StatusProgress);
  StatusVersion = panel("StatusVersion", style::kVersion, 100, 0);
  // The last panel takes what is left of the bar, so its text is never cut.
  StatusWeb = panel("StatusWeb", style::kWebAddress, 50, 1);
}

// The form is the parent and deletes the dialog. RunStartup sets the starting directory, so the
// dialog must exist by then.
void TForm1::BuildOpenDialog() {
  OpenDialog = new QFileDialog(this);
  OpenDialog->setObjectName(QStringLiteral("OpenDialog"));
  OpenDialog->setWindowTitle(QStringLiteral("打开字库索引汉字表"));
  OpenDialog->setFileMode(QFileDialog::ExistingFile);
  OpenDialog->setAcceptMode(QFileDialog::AcceptOpen);
  OpenDialog->setNameFilters(style::OpenDialogFilters());
}

}  // namespace osd::app
