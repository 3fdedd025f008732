// Each command of osdctl without options sends what the window's button
// sends at the window's start values, so the two cannot drift apart.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "BitmapFiles.h"
#include "FontLibrary.h"
#include "OsdctlFrames.h"
#include "WindowFixture.h"
#include "app/ImagePage.h"

namespace {

// Acknowledges the window's frames so that a command of several frames runs to its end and its
// whole sequence is recorded.
struct Window : WindowFixture {
  Window() { AcknowledgeEveryFrame(link, 1); }
};

// The window's built-in picture as a one-bit BMP file.
QString SavePreview(const Window& w, const QString& path) {
  const QImage preview = w.window->findChild<osd::app::ImagePage*>()->PreviewBitmap();
  // Holds its own copy of the image, so it does not depend on the local variable. The mask drops
  // alpha, and only pure black counts as black.
  const auto black = [preview](int x, int y) { return (preview.pixel(x, y) & 0xFFFFFF) == 0; };
  EXPECT_TRUE(WriteFileBytes(path, BitmapBytes({.width = preview.width(), .height = preview.height(), .black = black})));
  return path;
}

// A row presses the window's button and returns the osdctl arguments meant to do the same; the
// frames of both are then compared byte for byte. A changed default on either side shows as a
// difference.
TEST(OsdctlDefaults, EachCommandSendsTheWindowsFramesAtItsStartValues) {
  QTemporaryDir dir;
  const QString font = dir.filePath("lib.font");
  const QString commands = dir.filePath("cmd.txt");
  const QString screen = dir.filePath("screen.bmp");
  ASSERT_TRUE(WriteFileBytes(font, FontLibrary(5000)));
  ASSERT_TRUE(WriteFileBytes(commands, "55 AA 01 01 01 03 00\r\n55 AA 0A 00 0A 00\r\n"));
  ASSERT_TRUE(WriteFileBytes(screen, BitmapBytes({.width = 410, .height = 240})));

  struct Case {
    const char* name;
    std::function<QStringList(Window&)> press;  // what the user does; the arguments that do the same
  };
  const Case cases[] = {
      {"string",
       [](Window& w) {
         w.Type("EditString", "文字abc");
         w.Click("BtnStringCmd");
         return QStringList{"string", "文字abc"};
       }},
      {"clear",
       [](Window& w) {
         w.Click("BtnClearCmd");
         return QStringList{"clear"};
       }},
      {"picture",
       [&dir](Window& w) {
         // Exports the window's own picture, so that osdctl reads from a file what the button
         // sends from memory.
         const QString path = SavePreview(w, dir.filePath("picture.bmp"));
         w.Click("BtnImageCmd");
         return QStringList{"picture", path};
       }},
      {"screen",
       [&screen](Window& w) {
         w.desktop.files = {screen};
         w.Click("BtnUserImage");
         return QStringList{"screen", screen};
       }},
      {"external font",
       [&font](Window& w) {
         // The window is set to type 3 and 115200 first. The arguments name neither, so osdctl's
         // own defaults have to lead to the same frames.
         w.Choose("ComboType", 3);
         w.Find<QComboBox>("UartBaud")->setCurrentText("115200");
         w.desktop.files = {font};
         w.Click("BtnFlashCmd");
         return QStringList{"font", "external", font};
       }},
      {"internal font",
       [&font](Window& w) {
         w.Find<QComboBox>("UartBaud")->setCurrentText("115200");
         w.desktop.files = {font};
         w.Click("BtnEepromCmd");
         return QStringList{"font", "internal", font};
       }},
      {"program",
       [&commands](Window& w) {
         w.desktop.files = {commands};
         // Accepts the question whether to download now; declining would leave nothing to compare.
         w.desktop.answers = {true};
         w.Click("BtnUserStatic");
         return QStringList{"program", commands};
       }},
      {"version",
       [](Window& w) {
         w.Click("BtnVersion");
         return QStringList{"version"};
       }},
      {"send, as the hidden communication test",
       [](Window& w) {
         w.Click("BtnControlCmd");
         return QStringList{"send", "1", "00"};
       }},
  };
  // The program writes User.cfg into the current folder.
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window w;
    const QStringList arguments = c.press(w);
    // Two empty records would compare equal, so a button that sent nothing has to fail here.
    ASSERT_FALSE(w.link.writes.empty());
    EXPECT_EQ(OsdctlFrames(arguments), w.link.writes);
  }
  // Leaves the temporary folder before it is removed and gives later tests the folder they started
  // with.
  QDir::setCurrent(before);
}

}  // namespace
