#pragma once
#include <QApplication>

#include "app/MainWindow.h"

namespace osd::app {

// The program: sets the folder and titles, creates the main window (which
// runs the start-up checks) and serves its events until it is closed. When
// start-up failed it returns at once, without showing the window.
int RunOsdBench(QApplication& app, WindowSetup setup);

}  // namespace osd::app
