#pragma once
#include <QString>
#include <QStringList>
#include <deque>

#include "command/Desktop.h"

// Answers dialogs from a script and remembers what the command asked for.
class ScriptedDesktop : public osd::command::Desktop {
 public:
  std::deque<QString> files;   // answers of the open-file dialog ("" cancels)
  std::deque<bool> answers;    // answers of OK/Cancel boxes

  QStringList dialogTitles;
  QList<osd::command::FileKind> dialogKinds;
  QStringList messages;        // message boxes and questions, in order
  int paints = 0;
  int pendingEvents = 0;
  bool enabled = true;
  bool busy = false;
  int busyDepth = 0;
  QList<bool> enabledChanges;
  QList<int> progress;
  int fronts = 0;
  QList<bool> cancelOffers;
  int cancelAfter = -1;  // Cancel is asked for once CancelRequested said no this often; -1 never
  int cancelChecks = 0;

  QString OpenFileDialog(const QString& title, osd::command::FileKind kind) override {
    dialogTitles << title;
    dialogKinds << kind;
    if (files.empty()) return {};
    QString f = files.front();
    files.pop_front();
    return f;
  }
  void MessageBox(const QString& text) override { messages << text; }
  bool AskOkCancel(const QString& text) override {
    messages << text;
    if (answers.empty()) return false;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void ProcessPaintEvents() override { ++paints; }
  void ProcessPendingEvents() override { ++pendingEvents; }
  void SetWindowEnabled(bool e) override {
    enabled = e;
    enabledChanges << e;
  }
  void SetBusy(bool b) override {  // calls nest, as the window's do
    busyDepth += b ? 1 : -1;
    busy = busyDepth > 0;
  }
  void ShowProgress(int percent) override { progress << percent; }
  void BringToFront() override { ++fronts; }
  void OfferCancel(bool offered) override { cancelOffers << offered; }
  bool CancelRequested() override { return cancelAfter >= 0 && cancelChecks++ >= cancelAfter; }
};
