/*
 * Tests two start-up helpers without creating a main window. The first returns the reason why no
 * window can be shown, or an empty string, from arguments and settings passed to it, so the
 * machine's own environment has no say. The second looks up the program's icon through QIcon's
 * theme settings, which the whole process shares, so its test saves them and puts them back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>

#include "app/DesktopSession.h"

using osd::app::InstalledIcon;
using osd::app::NoDisplayFor;

namespace {

TEST(DesktopSession, TheWindowNeedsADisplayForItsPlatform) {
  // An argument outranks the environment: -platform xcb with QT_QPA_PLATFORM=offscreen still lacks
  // a display. An empty DISPLAY counts as none.
  const struct {
    QStringList arguments;
    QStringList environment;
    bool shows;
  } cases[] = {
      {{}, {}, false},
      {{}, {"DISPLAY=:0"}, true},
      {{}, {"WAYLAND_DISPLAY=wayland-0"}, true},
      {{}, {"DISPLAY="}, false},
      {{}, {"QT_QPA_PLATFORM=offscreen"}, true},
      {{}, {"QT_QPA_PLATFORM=xcb"}, false},
      {{}, {"QT_QPA_PLATFORM=xcb", "DISPLAY=:1"}, true},
      {{}, {"QT_QPA_PLATFORM=wayland", "DISPLAY=:1"}, false},
      {{"-platform", "offscreen"}, {}, true},
      {{"--platform", "vnc:size=800x600"}, {}, true},
      {{"-platform", "xcb"}, {"QT_QPA_PLATFORM=offscreen"}, false},
      {{"-display", ":2"}, {}, true},
      {{"-platform"}, {}, false},
  };
  for (const auto& c : cases) {
    QProcessEnvironment environment;
    for (const QString& setting : c.environment) environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    const QString why = NoDisplayFor(QStringList{"osdbench"} + c.arguments, environment);
    const std::string shown = (c.arguments + c.environment).join(' ').toStdString();
    EXPECT_EQ(why.isEmpty(), c.shows) << shown;
    EXPECT_TRUE(c.shows || (why.startsWith("the window needs a display") && !why.contains('\n'))) << why.toStdString();
  }
}

TEST(DesktopSession, TheIconIsTheOneInstalledBesideTheDesktopEntry) {
  // Installed into a prefix of its own, found through the system's hicolor theme.
  QTemporaryDir share;
  const QString apps = share.filePath("icons/hicolor/scalable/apps");
  ASSERT_TRUE(QDir().mkpath(apps));
  ASSERT_TRUE(QFile::copy(OSD_TEST_DATA "/../../data/desktop/osdbench.svg", apps + "/osdbench.svg"));
  // Saved after the assertions that can leave the test early, so a failed copy leaves the settings
  // untouched.
  const QStringList searchPaths = QIcon::themeSearchPaths();
  const QString theme = QIcon::themeName();
  QIcon::setThemeSearchPaths({share.filePath("icons"), "/usr/share/icons"});
  QIcon::setThemeName("hicolor");

  const QIcon icon = InstalledIcon();
  EXPECT_EQ(icon.name(), "osdbench");
  EXPECT_FALSE(icon.pixmap(48).isNull()) << "the SVG is drawn";
  QIcon::setThemeName(theme);
  QIcon::setThemeSearchPaths(searchPaths);
}

}  // namespace
