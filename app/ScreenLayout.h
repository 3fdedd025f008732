#pragma once
#include <QIcon>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/PageShapes.h"

class QButtonGroup;
class QLabel;
class QScrollArea;
class QTabWidget;

namespace osd::app {

class ChipPreview;
class OverlayPages;
class ScreenLayoutView;

// The screen layout: a window of its own beside the main window, showing the
// field with what the chip would show after the frames sent (ChipPreview)
// and the areas the pages' values describe, which the user can drag into
// place. Every move is typed into the page's own edits; every change of a
// page's values moves its outline at once. Closing it only hides it.
class ScreenLayout : public QWidget {
  Q_OBJECT

 public:
  // busy says when the main window runs a long action: the picture then
  // waits, so a download never shares its time with redrawing the screen.
  ScreenLayout(OverlayPages& pages, QTabWidget& tabs, ChipPreview& preview, const QString& appDirectory,
               std::function<bool()> busy, QWidget* mainWindow);

  // What the button that opens it shows: the field with two areas on it.
  static QIcon ButtonIcon();

  ScreenLayoutView& View() { return *view_; }
  // The chip's picture as the window shows it, brought up to date first.
  QImage ChipPicture();
  // Reads the pages' values again and shows their outlines.
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The title, the zoom buttons and the outlines' labels in the language shown.
  void ShowTexts();
  void Build();
  void Watch();
  void ShowPicture();
  void ShowStatus();
  void ClearPreview();
  void PlaceBesideMainWindow();

  PageShapes pageShapes_;
  QTabWidget& tabs_;
  ChipPreview& preview_;
  std::function<bool()> busy_;
  QWidget* mainWindow_;
  ScreenLayoutView* view_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QLabel* status_ = nullptr;
  QButtonGroup* zooms_ = nullptr;
  QStringList invalid_;
  QString withoutFirstFrame_;
  QTimer pictureTimer_;
  bool placed_ = false;
};

}  // namespace osd::app
