// What the window sets while it is created, in order; a start-up failure
// shows its box and asks the program to end without serving any event.
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QTabWidget>

#include "app/BitmapFile.h"
#include "app/Form1.h"
#include "app/ItemLists.h"
#include "app/WindowStyle.h"
#include "link/PreciseDelay.h"
#include "link/Protocol.h"

namespace osd::app {

namespace {
const QString kPreviewFile = QStringLiteral("ImageOsd.bmp");
constexpr int kWhite = 1;
}  // namespace

void TForm1::RunStartup() {
  OpenDialog->setDirectory(appDirectory_);
  // Only the date and time sub-page shows a tab; the others are chosen by code.
  for (int page = 1; page < PageBlock->count(); ++page) PageBlock->setTabVisible(page, false);
  PageOsd->setCurrentIndex(0);
  BlockAllInit();
  SetCoordinateDefaults();
  FillNumberLists();
  EditInfoScale->setAlignment(Qt::AlignRight);
  QGuiApplication::setApplicationDisplayName(style::kCaption);
  if (!CheckPreciseTimer()) return;
  port_->ClosePort();
  CreatePreview();
}

void TForm1::SetCoordinateDefaults() {
  // The whole display field, 576 x 512 points.
  EditStringRight->setText(QStringLiteral("566"));
  EditStringBottom->setText(QStringLiteral("502"));
  EditClearRight->setText(QStringLiteral("575"));
  EditClearBottom->setText(QStringLiteral("511"));
  EditAdRight->setText(QStringLiteral("566"));
}

void TForm1::FillNumberLists() {
  const auto refill = [](QComboBox* combo, const QStringList& list, int index) {
    combo->clear();
    combo->addItems(list);
    combo->setCurrentIndex(index);
  };
  refill(ComboDmaBreak, items::Numbers(0, 72), 0);
  refill(ComboDmaContinue, items::Numbers(1, 72), 0);
  refill(ComboCircleRadius, items::Numbers(5, 255), 5);
}

bool TForm1::CheckPreciseTimer() {
  if (link::PreciseDelay(1)) return true;
  FailStartup(QStringLiteral("系统没有精确定时器，程序异常终止！"));
  return false;
}

bool TForm1::CreatePreview() {
  const QString path = appDirectory_ + kPreviewFile;
  if (!CreateBitmapFile(path, link::kFieldWidth, link::kFieldHeight, kWhite)) {
    FailStartup(QStringLiteral("初始化演示图象失败！"));
    return false;
  }
  QImageReader reader(path);
  const QImage blank = reader.read();
  const QString error = reader.errorString();
  RemoveFile(path, false);
  if (blank.isNull()) {
    FailStartup(error);
    return false;
  }
  ShowPreview();
  return true;
}

void TForm1::FailStartup(const QString& message) {
  raise();
  activateWindow();
  MessageBox(message);
  terminationRequested_ = true;
}

}  // namespace osd::app
