#pragma once
#include <QString>

#include "command/Desktop.h"

#include <QElapsedTimer>

class QFileDialog;
class QProgressBar;
class QPushButton;
class QWidget;

namespace osd::app {

// The real desktop of the main window: the shared open-file dialog (made on
// first use, starting in the working folder), message and question boxes,
// the wait cursor, the progress bar and the Cancel button beside the status
// line, enabling the window and serving its events during long actions.
class WindowDesktop final : public command::Desktop {
 public:
  WindowDesktop(QWidget& window, QProgressBar& progress, QPushButton& cancel, QString startFolder);

  // True while a long action shows the wait cursor.
  bool IsBusy() const { return busyDepth_ > 0; }

  QString OpenFileDialog(const QString& title, command::FileKind kind) override;
  void MessageBox(const QString& text) override;
  bool AskOkCancel(const QString& text) override;
  void ProcessPaintEvents() override;
  void ProcessPendingEvents() override;
  void SetWindowEnabled(bool enabled) override;
  void SetBusy(bool busy) override;
  void ShowProgress(int percent) override;
  void BringToFront() override;
  void OfferCancel(bool offered) override;
  bool CancelRequested() override;

 private:
  QFileDialog& Dialog();

  QWidget& window_;
  QProgressBar& progress_;
  QPushButton& cancel_;
  QString startFolder_;
  QFileDialog* dialog_ = nullptr;  // a child of the window
  int busyDepth_ = 0;
  bool cancelOffered_ = false;
  bool cancelRequested_ = false;
  QElapsedTimer sinceServed_;
};

}  // namespace osd::app
