/*
 * Judges from the arguments and environment alone whether a window can be shown, and gives the
 * program its installed name and icon. NoDisplayFor opens no display connection; it returns the
 * first reason that applies, so a named display that does not answer is not noticed here.
 */
#include "app/DesktopSession.h"

#include <QGuiApplication>

namespace osd::app {

namespace {

// The value given to Qt's option -NAME (or --NAME) VALUE, null when it is not given.
QString QtOption(const QStringList& arguments, QStringView name) {
  // Starts after the program name and stops before the last argument, which has no value after it.
  // The first match wins. "--platform" loses one dash and is then compared like "-platform".
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    QStringView argument = arguments.at(i);
    if (argument.startsWith(u"--")) argument = argument.mid(1);
    if (argument.startsWith(u'-') && argument.mid(1) == name) return arguments.at(i + 1);
  }
  return {};
}

}  // namespace

QString NoDisplayFor(const QStringList& arguments, const QProcessEnvironment& environment) {
  QString platform = QtOption(arguments, u"platform");
  if (platform.isNull()) platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
  const bool x11 = !environment.value(QStringLiteral("DISPLAY")).isEmpty() || !QtOption(arguments, u"display").isNull();
  const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
  const QString hint = QStringLiteral(" (start it in a desktop session, or choose a Qt platform with -platform)");
  if (platform.isEmpty() && !x11 && !wayland)
    return QStringLiteral("the window needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set") + hint;
  // Compares only the start of the name, so variants such as "wayland-egl" count as their family.
  if (platform.startsWith(QLatin1String("xcb")) && !x11)
    return QStringLiteral("the window needs a display: the platform is xcb but DISPLAY is not set") + hint;
  if (platform.startsWith(QLatin1String("wayland")) && !wayland)
    return QStringLiteral("the window needs a display: the platform is wayland but WAYLAND_DISPLAY is not set") + hint;
  return {};
}

QIcon InstalledIcon() { return QIcon::fromTheme(QStringLiteral("osdbench")); }

void PresentAsInstalled() {
  // Qt expects the desktop entry's name without its ".desktop" ending.
  QGuiApplication::setDesktopFileName(QStringLiteral("osdbench"));
  QGuiApplication::setWindowIcon(InstalledIcon());
}

}  // namespace osd::app
