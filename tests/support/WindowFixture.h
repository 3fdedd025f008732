#pragma once
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "ScriptedDesktop.h"
#include "ScriptedLink.h"
#include "app/AppDirectory.h"
#include "app/MainWindow.h"
#include "app/OverlayPages.h"

// The main window started in a folder of its own, on a scripted link, with a
// scripted desktop answering its dialogs and boxes. The system reports the
// serial ports in systemPorts, and systemListings counts how often they were
// listed. The window is never shown, so its start-up is finished at once (the
// checks made, the overlay pages built), as a user's window has it before the
// first input. Controls are found by
// their names, the names users and handlers know them by.
struct WindowFixture {
  QTemporaryDir folder;
  ScriptedLink link;
  ScriptedDesktop desktop;
  QStringList systemPorts{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyS0")};
  int systemListings = 0;
  std::unique_ptr<osd::app::MainWindow> window;

  WindowFixture() { Start(osd::app::AppDirectoryFrom(folder.path())); }
  explicit WindowFixture(const QString& appDirectory) { Start(appDirectory); }

  void Start(const QString& appDirectory) {
    const auto listPorts = [this] {
      ++systemListings;
      return systemPorts;
    };
    window = std::make_unique<osd::app::MainWindow>(osd::app::WindowSetup{appDirectory, &link, listPorts, &desktop});
    window->FinishStartup();
  }

  template <class W>
  W* Find(const char* name) const {
    W* control = window->findChild<W*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
  }

  // What a user does with the controls, and what the status line says.
  QString Status() const { return Find<QLabel>("StatusLine")->text(); }
  void Click(const char* button) const { Find<QPushButton>(button)->click(); }
  void Type(const char* edit, const QString& text) const { Find<QLineEdit>(edit)->setText(text); }
  void Choose(const char* list, int index) const { Find<QComboBox>(list)->setCurrentIndex(index); }
  void Tick(const char* box, bool on) const { Find<QCheckBox>(box)->setChecked(on); }
};
