#pragma once
#include <QImage>
#include <QMainWindow>
#include <QTimer>

#include "sim/SimulatorHost.h"

class QLabel;

namespace osd::sim {

class ScreenView;

// The chip's screen in a window, to watch beside the tool: the picture the
// snapshot shows (the video grey), at 1x or 2x (keys 1 and 2, or the
// toolbar), with the device, the line rate and the last command taken in
// the status line. A timer looks at the host every 40 ms: only for a moment
// under its lock, and only when a command came or something moves; the copy
// is drawn outside the lock, so the serial side never waits for a paint.
class ScreenWindow : public QMainWindow {
  Q_OBJECT

 public:
  ScreenWindow(SimulatorHost& host, int lineRate, QWidget* parent = nullptr);

  void SetZoom(int factor);  // 1 or 2
  // Looks at the host now instead of at the next tick.
  void Refresh();

 private:
  void ShowLastCommand();

  SimulatorHost& host_;
  QString device_;
  ScreenView* view_;
  QLabel* status_;
  QTimer timer_;
  ScreenWatch watch_;
  int commandsShown_ = -1;
};

}  // namespace osd::sim
