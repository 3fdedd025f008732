#pragma once
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "command/Desktop.h"
#include "link/Port.h"
#include "link/PortMap.h"

class QProgressBar;
class QPushButton;
class QTabWidget;

namespace osd::app {

class AfterFirstPaint;
class ChipPreview;
class OverlayPages;
class PageContext;
class PreviewedPort;
class ProtocolRecord;
class ScreenLayout;
class StatusLine;
class SystemControlGroup;
class WindowDesktop;
class WindowRuntime;

// What the window is started with. Tests inject a port, the system's serial
// ports and their own desktop (which then answers every dialog and box); a
// user's start-up passes only the folder, and the simulator's device when
// the tool runs on one.
struct WindowSetup {
  QString appDirectory;
  link::Port* port = nullptr;                // nullptr: the window's own SerialLink
  std::function<QStringList()> systemPorts;  // empty: the ports the system reports
  command::Desktop* desktop = nullptr;       // nullptr: the real dialogs and boxes
  // Not empty: COM1 is this device, the simulator's, for this run (no link
  // in the folder), and the title says so.
  QString simulatorDevice{};
};

// The one main window: its title and size, the groups " 系统控制 " and
// " 参数设置 ", the communication record, the status bar and the five
// overlay pages. The groups and pages own their controls and handlers; the
// window gives them the command runtime (PageContext) and runs start-up.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(WindowSetup setup, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Set when a start-up check failed and the program must end.
  bool TerminationRequested() const { return terminationRequested_; }
  // The start-up checks and the overlay pages not shown: done right after the
  // first paint or at the first input, whichever comes first; the owner of a
  // window never shown calls it. A failed check is said in a box and ends the
  // program (the event loop is left with a failure).
  void FinishStartup();
  bool StartupFinished() const;
  // What the groups and pages are given.
  PageContext& Context();
  // The overlay pages, each built when first asked for.
  OverlayPages& Pages() { return *pages_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // A long action serves window events while it runs; closing then would pull
  // the window away under it, so a close waits until the action is over.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildFrame();
  void RunOnSimulator(const QString& device);
  void BuildStatusBar();
  // The window title (and the boxes' title) in the language shown.
  void ShowCaption();
  void BuildRegions();
  QTabWidget* BuildPages();
  // Opens the screen layout, made the first time it is asked for.
  void BtnScreenLayoutClick();

  // Start-up checks, in order; each failure requests termination.
  void RunStartupChecks();
  bool CheckPreciseTimer();
  bool CreatePreview();
  void FailStartup(const QString& message);

  const char* caption_ = nullptr;  // source text of the title
  QString appDirectory_;
  std::unique_ptr<link::PortMap> portMap_;
  std::unique_ptr<link::Port> ownPort_;
  link::Port* port_ = nullptr;
  // Every byte the window sends goes to the chip preview as well.
  std::unique_ptr<ChipPreview> preview_;
  std::unique_ptr<PreviewedPort> previewedPort_;
  std::unique_ptr<WindowDesktop> ownDesktop_;
  command::Desktop* desktop_ = nullptr;
  std::unique_ptr<WindowRuntime> runtime_;

  ProtocolRecord* record_ = nullptr;
  StatusLine* statusLine_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* cancel_ = nullptr;  // of downloads, beside the progress bar
  SystemControlGroup* systemControl_ = nullptr;
  OverlayPages* pages_ = nullptr;
  AfterFirstPaint* finishStartup_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  bool previewCreated_ = false;
  bool terminationRequested_ = false;
  // Last, so it goes before the pages it reads.
  std::unique_ptr<ScreenLayout> screenLayout_;
};

}  // namespace osd::app
