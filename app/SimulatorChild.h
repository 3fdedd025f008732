#pragma once
#include <QApplication>
#include <QProcess>
#include <QString>

#include "app/MainWindow.h"

namespace osd::app {

// The simulator, osdsim, run as this program's child on a pseudo-terminal of
// its own, for trying the tool without a chip. It ends with this object, and
// with the program too if that is killed: the child asks the system for a
// signal when its parent dies. It makes no link and no file.
class SimulatorChild {
 public:
  enum class Started { Yes, NotFound, Failed };

  SimulatorChild() = default;
  ~SimulatorChild();  // ends the simulator and waits for it
  SimulatorChild(const SimulatorChild&) = delete;
  SimulatorChild& operator=(const SimulatorChild&) = delete;

  // Starts program (an osdsim), with its screen window when window is set,
  // and waits for the device it serves; error() says why when it did not.
  Started Start(const QString& program, bool window);
  const QString& devicePath() const { return devicePath_; }
  const QString& error() const { return error_; }

 private:
  bool ReadDevicePath();

  QProcess process_;
  QString devicePath_;
  QString error_;
};

// The osdsim installed beside the running program (build/osdsim beside
// build/osdbench).
QString SimulatorBeside();

// The program on the simulator: starts program, maps COM1 to it and serves
// the window as RunOsdBench does; the simulator ends with the window. When
// program is missing it prints one line and returns 2; when it does not
// start, 1.
int RunOsdBenchOnSimulator(QApplication& app, const QString& program, WindowSetup setup = {});

}  // namespace osd::app
