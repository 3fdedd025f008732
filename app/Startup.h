#pragma once
#include <QApplication>

#include "app/MainWindow.h"

namespace osd::app {

// The program: sets the folder and titles, creates the main window and serves
// its events until it is closed or a start-up check (made right after the
// window's first paint) failed; then it returns 1.
int RunOsdBench(QApplication& app, WindowSetup setup);

}  // namespace osd::app
