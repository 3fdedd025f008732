/*
 * Runs the main window and serves the commands it starts. MakeBench hands a command the port, the
 * frame buffer and the window itself as status, log and desktop, so a running command calls back
 * into the methods here. An injected desktop takes over dialogs, event processing and the busy
 * state, while enabling and progress also still act on the window.
 */
#include "app/Form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "link/SerialLink.h"
#include "text/IntegerText.h"

namespace osd::app {

// The body uses the members because setup's folder and resolver have been moved from. An injected
// port stays the caller's; otherwise ownPort_ owns it. Controls must exist before they are
// connected, and start-up runs last. It can fail without throwing, so the creator has to check
// TerminationRequested afterwards.
TForm1::TForm1(Form1Setup setup, QWidget* parent)
    : QMainWindow(parent),
      appDirectory_(std::move(setup.appDirectory)),
      resolver_(std::move(setup.resolver)),
      port_(setup.port),
      desktopOverride_(setup.desktop),
      frames_(std::make_unique<link::FrameBuffer>()) {
  if (!port_) {
    ownPort_ = std::make_unique<link::SerialLink>(resolver_ ? resolver_ : link::FolderThenSystemPorts(appDirectory_));
    port_ = ownPort_.get();
  }
  BuildWindow();
  ConnectEvents();
  RunStartup();
}

TForm1::~TForm1() = default;

command::Bench TForm1::MakeBench() {
  // A rate text that is no integer gives 0.
  const int rate = text::IntegerText(UartBaud->currentText()).value_or(0);
  return command::Bench{*port_, *frames_, *this, *this, *this, UartPort->currentText(), rate};
}

void TForm1::ShowStatus(const QString& text) {
  // The outcome of an action should be seen: bring the window forward first,
  // unless it is hidden or disabled (a download in progress).
  if (isVisible() && isEnabled()) {
    raise();
    activateWindow();
  }
  StatusLine->setText(text);
}

void TForm1::LogBytes(const QString& prefix, int count, const uint8_t* bytes) {
  MemoProtocol->appendPlainText(command::FormatLogLine(prefix, count, bytes));
}

QString TForm1::OpenFileDialog(const QString& title, command::FileKind kind) {
  if (desktopOverride_) return desktopOverride_->OpenFileDialog(title, kind);
  OpenDialog->setWindowTitle(title);
  // The filter is picked by FileKind's numeric value, so the dialog's filters must be in the order
  // of that enum.
  OpenDialog->selectNameFilter(OpenDialog->nameFilters().value(static_cast<int>(kind)));
  if (OpenDialog->exec() != QDialog::Accepted) return {};
  const QStringList chosen = OpenDialog->selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.first();
}

void TForm1::MessageBox(const QString& text) {
  if (desktopOverride_) return desktopOverride_->MessageBox(text);
  QMessageBox::warning(this, QApplication::applicationDisplayName(), text);
}

bool TForm1::AskOkCancel(const QString& text) {
  if (desktopOverride_) return desktopOverride_->AskOkCancel(text);
  return QMessageBox::question(this, QApplication::applicationDisplayName(), text,
                               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

void TForm1::ProcessPaintEvents() {
  if (desktopOverride_) return desktopOverride_->ProcessPaintEvents();
  // User input is held back, not lost: Qt delivers it at a later call that allows it.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Clicks and keys are handled here too, so another handler of this window can run before this call
// returns.
void TForm1::ProcessPendingEvents() {
  if (desktopOverride_) return desktopOverride_->ProcessPendingEvents();
  QCoreApplication::processEvents();
}

void TForm1::SetWindowEnabled(bool enabled) {
  // No return here, unlike the dialogs: the window must really be disabled, since ShowStatus and
  // closeEvent test isEnabled.
  if (desktopOverride_) desktopOverride_->SetWindowEnabled(enabled);
  setEnabled(enabled);
}

void TForm1::SetBusy(bool busy) {
  if (desktopOverride_) return desktopOverride_->SetBusy(busy);
  // Nested long actions (a demonstration running the area clear) must not
  // drop the wait cursor early.
  if (busy) {
    // A demonstration raises the depth to 1 and sets the cursor, its area clear makes it 2 and
    // then 1 again, and only the last call, back to 0, restores the cursor. A surplus
    // SetBusy(false) at 0 does nothing.
    if (busyDepth_++ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busyDepth_ > 0 && --busyDepth_ == 0) {
    QApplication::restoreOverrideCursor();
  }
}

void TForm1::ShowProgress(int percent) {
  if (desktopOverride_) desktopOverride_->ShowProgress(percent);
  // A negative percent hides the bar; 0 shows it empty.
  StatusProgress->setVisible(percent >= 0);
  if (percent >= 0) StatusProgress->setValue(percent);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // With an injected desktop busyDepth_ stays 0, and only the disabled state holds back a close.
  if (busyDepth_ > 0 || !isEnabled()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // A focused button takes Enter for itself, as in any dialog; Enter that
    // no control took runs the default button, the device search.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    // focusWidget also names a button that would get the focus once the window is active, so
    // hasFocus checks that it has it now.
    QPushButton* target = focused && focused->hasFocus() ? focused : BtnSearchCmd;
    if (target->isEnabled()) {
      target->click();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace osd::app
