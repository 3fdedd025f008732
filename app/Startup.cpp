/*
 * Runs the program from its setup to its exit status: folder, title and font first, then the main
 * window, then the event loop.
 */
#include "app/Startup.h"

#include <QMessageBox>
#include <QScreen>
#include <exception>
#include <memory>

#include "app/AppDirectory.h"
#include "app/WindowStyle.h"

namespace osd::app {

namespace {
constexpr int kStartupFailed = 1;

void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = window.screen()) {
    const QRect free = screen->availableGeometry();
    window.move(free.center() - QPoint(window.width() / 2, window.height() / 2));
  }
}
}  // namespace

int RunOsdBench(QApplication& app, WindowSetup setup) {
  if (setup.appDirectory.isEmpty()) setup.appDirectory = CurrentAppDirectory();
  QGuiApplication::setApplicationDisplayName(QCoreApplication::translate("osd::app::MainWindow", style::kTaskbarTitle));
  // Set before the window is built, so its controls are measured with this font.
  QApplication::setFont(style::WindowFont());

  std::unique_ptr<MainWindow> window;
  try {
    window = std::make_unique<MainWindow>(std::move(setup));
  } catch (const std::exception& error) {
    // No window exists when construction throws, so the message box has no parent.
    QMessageBox::critical(nullptr, QGuiApplication::applicationDisplayName(), QString::fromLocal8Bit(error.what()));
    return kStartupFailed;
  }
  CentreOnScreen(*window);
  window->show();
  const int status = app.exec();
  // A termination requested by the window gives 1 even when the event loop ended with 0.
  return window->TerminationRequested() ? kStartupFailed : status;
}

}  // namespace osd::app
