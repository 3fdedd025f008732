#pragma once
#include <QTemporaryDir>
#include <memory>

#include "ScriptedDesktop.h"
#include "ScriptedLink.h"
#include "app/AppDirectory.h"
#include "app/Form1.h"

// A main window started in a folder of its own, on a scripted link, with a
// scripted desktop answering its boxes. COM2 maps to no device.
struct FormFixture {
  QTemporaryDir folder;
  ScriptedLink link;
  ScriptedDesktop desktop;
  std::unique_ptr<osd::app::TForm1> form;

  FormFixture() { Start(osd::app::AppDirectoryFrom(folder.path())); }
  explicit FormFixture(const QString& appDirectory) { Start(appDirectory); }

  void Start(const QString& appDirectory) {
    const auto resolver = [](const QString& port) {
      return port == QLatin1String("COM2") ? QString() : QStringLiteral("/dev/tty") + port;
    };
    form = std::make_unique<osd::app::TForm1>(osd::app::Form1Setup{appDirectory, &link, resolver, &desktop});
  }

  template <class W>
  W* Find(const char* name) const {
    return form->findChild<W*>(QLatin1String(name));
  }
};
