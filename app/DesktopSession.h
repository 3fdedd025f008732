#pragma once
#include <QIcon>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace osd::app {

// Why the window could not be shown in this environment, as one line for the
// user; empty when it can. The Qt platform is the one chosen with -platform
// among the arguments, else with QT_QPA_PLATFORM, else the X11 or Wayland
// session that DISPLAY or WAYLAND_DISPLAY names (-display names an X11 display
// too). A chosen platform other than xcb and wayland (offscreen, vnc, ...) is
// taken as it is.
QString NoDisplayFor(const QStringList& arguments, const QProcessEnvironment& environment);

// The program's icon as installed beside its desktop entry (the hicolor
// theme's "osdbench"), for its windows and the task bar; null when it is not
// installed.
QIcon InstalledIcon();

// Names the program to the desktop as installed: its desktop entry (for the
// task bar and the session) and its icon.
void PresentAsInstalled();

}  // namespace osd::app
