#include "app/WindowDesktop.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include "app/WindowStyle.h"

namespace osd::app {

namespace {

// Serving the window's input once in this long keeps Cancel at hand without
// slowing a download down.
constexpr int kServeEveryMs = 40;

// Everything in window but keep: a disabled window would take keep with it,
// so the widgets beside keep and beside each of its containers are switched.
void SetEnabledAllBut(QWidget& window, QWidget& keep, bool enabled) {
  for (QWidget* inner = &keep; inner != &window && inner->parentWidget(); inner = inner->parentWidget()) {
    for (QWidget* beside : inner->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (beside != inner && !beside->isWindow()) beside->setEnabled(enabled);
  }
}

}  // namespace

WindowDesktop::WindowDesktop(QWidget& window, QProgressBar& progress, QPushButton& cancel, QString startFolder)
    : window_(window), progress_(progress), cancel_(cancel), startFolder_(std::move(startFolder)) {
  QObject::connect(&cancel_, &QPushButton::clicked, [this] { cancelRequested_ = true; });
}

QFileDialog& WindowDesktop::Dialog() {
  if (!dialog_) {
    dialog_ = new QFileDialog(&window_);
    dialog_->setObjectName(QStringLiteral("OpenDialog"));
    dialog_->setWindowTitle(QCoreApplication::translate("osd::app::WindowDesktop", "打开字库索引汉字表"));
    dialog_->setFileMode(QFileDialog::ExistingFile);
    dialog_->setAcceptMode(QFileDialog::AcceptOpen);
    dialog_->setNameFilters(style::OpenDialogFilters());
    dialog_->setDirectory(startFolder_);
  }
  return *dialog_;
}

QString WindowDesktop::OpenFileDialog(const QString& title, command::FileKind kind) {
  QFileDialog& dialog = Dialog();
  dialog.setWindowTitle(title);
  dialog.selectNameFilter(dialog.nameFilters().value(static_cast<int>(kind)));
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.first();
}

void WindowDesktop::MessageBox(const QString& text) {
  QMessageBox::warning(&window_, QApplication::applicationDisplayName(), text);
}

bool WindowDesktop::AskOkCancel(const QString& text) {
  return QMessageBox::question(&window_, QApplication::applicationDisplayName(), text,
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

void WindowDesktop::ProcessPaintEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void WindowDesktop::ProcessPendingEvents() { QCoreApplication::processEvents(); }

void WindowDesktop::SetWindowEnabled(bool enabled) { SetEnabledAllBut(window_, cancel_, enabled); }

void WindowDesktop::SetBusy(bool busy) {
  // Nested long actions (a demonstration running the area clear) must not
  // drop the wait cursor early.
  if (busy) {
    if (busyDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
    QApplication::restoreOverrideCursor();
  }
}

void WindowDesktop::ShowProgress(int percent) {
  progress_.setVisible(percent >= 0);
  if (percent >= 0) progress_.setValue(percent);
}

void WindowDesktop::OfferCancel(bool offered) {
  cancelOffered_ = offered;
  cancelRequested_ = false;
  cancel_.setVisible(offered);
}

bool WindowDesktop::CancelRequested() {
  // Outside a download the window takes input: serving it here would let a
  // click start another action in the middle of this one.
  if (!cancelOffered_) return false;
  if (!sinceServed_.isValid() || sinceServed_.hasExpired(kServeEveryMs)) {
    QCoreApplication::processEvents();
    sinceServed_.start();
  }
  return cancelRequested_;
}

void WindowDesktop::BringToFront() {
  window_.raise();
  window_.activateWindow();
}

}  // namespace osd::app
