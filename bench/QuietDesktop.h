#pragma once
#include "command/Desktop.h"

// A desktop with nobody at it: dialogs are cancelled, boxes say no, and
// keeping the window alive costs nothing.
class QuietDesktop : public osd::command::Desktop {
 public:
  QString OpenFileDialog(const QString&, osd::command::FileKind) override { return {}; }
  void MessageBox(const QString&) override {}
  bool AskOkCancel(const QString&) override { return false; }
  void ProcessPaintEvents() override {}
  void ProcessPendingEvents() override {}
  void SetWindowEnabled(bool) override {}
  void SetBusy(bool) override {}
  void ShowProgress(int) override {}
  void BringToFront() override {}
  void OfferCancel(bool) override {}
  bool CancelRequested() override { return false; }
};
