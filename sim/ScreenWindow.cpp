/*
 * Polls the host from a GUI timer and paints what changed. Each tick asks for a copy of the screen
 * under the window's own watch, composes it into an image and hands that to the view, then
 * compares command counts to see whether the status text is stale. Zooming only resizes the view,
 * which stretches the last image to fit. The window keeps a reference to the host, so the host
 * must outlive it.
 */
#include "sim/ScreenWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QActionGroup>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

#include "sim/CommandName.h"
#include "sim/DisplayPlanes.h"
#include "sim/ScreenPicture.h"

namespace osd::sim {

namespace {
constexpr int kTickMs = 40;
}  // namespace

// The picture, each point drawn as zoom x zoom points.
class ScreenView : public QWidget {
 public:
  explicit ScreenView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Screen"));
    SetZoom(1);
  }
  void SetZoom(int factor) {
    setFixedSize(DisplayPlanes::kWidth * factor, DisplayPlanes::kHeight * factor);
    update();
  }
  void Show(QImage picture) {
    picture_ = std::move(picture);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (picture_.isNull()) painter.fillRect(rect(), Qt::gray);
    else painter.drawImage(rect(), picture_);
  }

 private:
  QImage picture_;
};

ScreenWindow::ScreenWindow(SimulatorHost& host, int lineRate, QWidget* parent)
    : QMainWindow(parent), host_(host), view_(new ScreenView(this)), status_(new QLabel(this)) {
  device_ = host.linkPath().isEmpty()
                ? host.devicePath()
                : QStringLiteral("%1 (%2)").arg(host.devicePath(), QFileInfo(host.linkPath()).fileName());
  device_ += QStringLiteral(" at %1 baud").arg(lineRate);
  setWindowTitle(QStringLiteral("osdsim: ") + device_);
  setCentralWidget(view_);
  status_->setObjectName(QStringLiteral("StatusLine"));
  statusBar()->addWidget(status_, 1);
  statusBar()->setSizeGripEnabled(false);

  QToolBar* zoom = addToolBar(QStringLiteral("Zoom"));
  zoom->setMovable(false);
  auto* zooms = new QActionGroup(this);
  for (int factor : {1, 2}) {
    QAction* action = zoom->addAction(QStringLiteral("%1x").arg(factor), this, [this, factor] { SetZoom(factor); });
    action->setObjectName(QStringLiteral("Zoom%1").arg(factor));
    // Digit keys follow each other in Qt's key codes, so factor 2 gives Key_2.
    action->setShortcut(QKeySequence(Qt::Key_0 + factor));
    action->setToolTip(QStringLiteral("Show each point as %1 x %1 (key %1)").arg(factor));
    action->setCheckable(true);
    action->setChecked(factor == 1);
    zooms->addAction(action);
  }

  connect(&timer_, &QTimer::timeout, this, &ScreenWindow::Refresh);
  timer_.start(kTickMs);
  // Fills the view and the status line now instead of after the first 40 ms.
  Refresh();
}

void ScreenWindow::SetZoom(int factor) {
  view_->SetZoom(factor);
  // setChecked does not emit triggered, so this cannot call back into SetZoom; the exclusive group
  // unchecks the other button.
  if (QAction* action = findChild<QAction*>(QStringLiteral("Zoom%1").arg(factor))) action->setChecked(true);
  adjustSize();
}

void ScreenWindow::Refresh() {
  if (const std::optional<ScreenState> screen = host_.ScreenSince(watch_)) view_->Show(ComposeScreen(*screen));
  if (host_.CommandCount() != commandsShown_) ShowLastCommand();
}

void ScreenWindow::ShowLastCommand() {
  // The count is read before the frame: a command that lands in between leaves the count behind,
  // so the next tick writes again. The other way round an old name could stay.
  commandsShown_ = host_.CommandCount();
  const QString name = CommandName(host_.LastFrame());
  status_->setText(device_ + QStringLiteral(" · ") +
                   (name.isEmpty() ? QStringLiteral("no command yet") : QStringLiteral("last command: ") + name));
}

}  // namespace osd::sim
