#pragma once
#include <QString>

namespace osd::command {

// The kinds of file the open-file dialog offers, in the order of its filters.
enum class FileKind { Text, Font, Bitmap, All };

// What commands need of the window beyond its controls: dialogs, boxes and
// keeping the window alive during long actions. The window owns the real
// one; tests script their own.
class Desktop {
 public:
  virtual ~Desktop() = default;

  // The shared open-file dialog with its title, showing files of kind. Empty
  // when cancelled.
  virtual QString OpenFileDialog(const QString& title, FileKind kind) = 0;
  // A modal message box.
  virtual void MessageBox(const QString& text) = 0;
  // A modal box with OK and Cancel under the application's title; true on OK.
  virtual bool AskOkCancel(const QString& text) = 0;

  // Repaints the window without serving user input, so a long action does
  // not look hung.
  virtual void ProcessPaintEvents() = 0;
  // Serves pending window events (used only while the window is disabled).
  virtual void ProcessPendingEvents() = 0;
  virtual void SetWindowEnabled(bool enabled) = 0;
  // The wait cursor; calls nest, so the cursor goes when the outermost ends.
  virtual void SetBusy(bool busy) = 0;
  // A progress bar beside the status line; percent < 0 hides it.
  virtual void ShowProgress(int percent) = 0;
  // Brings the window to the front, so the outcome of a long action is seen.
  virtual void BringToFront() = 0;

  // A download that can be stopped offers Cancel for as long as it runs (the
  // window: a button beside the progress bar, the one control left enabled,
  // and the Esc key). Offering it again forgets an earlier request.
  virtual void OfferCancel(bool offered) = 0;
  // True once Cancel was asked for while offered. The window serves its
  // pending input here, every few tens of milliseconds, so that the request
  // can arrive while the download runs.
  virtual bool CancelRequested() = 0;
};

// Shows the wait cursor for as long as it lives.
class BusyCursor {
 public:
  explicit BusyCursor(Desktop& desktop) : desktop_(desktop) { desktop_.SetBusy(true); }
  ~BusyCursor() { desktop_.SetBusy(false); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  Desktop& desktop_;
};

}  // namespace osd::command
