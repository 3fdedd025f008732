#pragma once
#include <QCoreApplication>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "app/LayoutShape.h"

class QTabWidget;
class QWidget;

namespace osd::app {

class OverlayPages;

// The areas that the current values of the overlay pages describe, read from
// the pages' own controls (by their names), and written back into the
// pages' own edits exactly as a user types them, so each page's change
// handlers run as for typing.
class PageShapes {
  Q_DECLARE_TR_FUNCTIONS(osd::app::PageShapes)

 public:
  // Builds every page not built yet: the shapes read them all.
  PageShapes(OverlayPages& pages, const QTabWidget& tabs, QString appDirectory);

  struct Reading {
    std::vector<layout::Shape> shapes;
    QStringList invalid;         // labels of the areas whose values are not valid numbers
    QString withoutFirstFrame;  // the animation's label, when its first frame's file gives no size
  };
  Reading Read() const;

  // The controls whose changes may move, resize or relabel a shape.
  QList<QWidget*> Sources() const;

  // Writes the values that place shape at area into its edits, each one
  // that changes as if the user selected its text and typed the number;
  // an edit that is disabled (the window runs a long action) keeps its text.
  void Place(const layout::Shape& shape, const QRect& area) const;

 private:
  QString PageName(int page) const;
  QString Label(int page, const QString& part) const;

  std::optional<layout::Shape> InfoArea() const;
  std::optional<layout::Shape> StringArea() const;
  std::optional<layout::Shape> PictureArea(bool cursor) const;
  std::optional<layout::Shape> CircleArea() const;
  std::optional<layout::Shape> AnimationArea(bool& withoutFirstFrame) const;
  std::optional<layout::Shape> ClearArea() const;
  std::optional<layout::Shape> LineArea() const;
  std::optional<layout::Shape> BannerArea() const;
  std::optional<layout::Shape> Corners(int page, const char* id, const QStringList& edits, int minimum) const;

  const QTabWidget& tabs_;
  std::array<QWidget*, 5> pages_{};
  QString appDirectory_;
};

}  // namespace osd::app
