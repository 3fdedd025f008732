#pragma once
#include <QString>
#include <QStringList>

#include "app/ShownTexts.h"

class QCheckBox;
class QColor;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QWidget;

namespace osd::app {

// Small builders for the window's controls. Each names the control (its
// objectName is the member name the handlers and tests use) and gives it its
// start state; the Add* forms also put a caption label before it in a grid,
// taking two columns: label at column 2 * pair, control right of it.
// Captions and hints are source texts (QT_TR_NOOP) kept by the controls and
// shown in the language chosen by the owner of the texts (ShownTexts.h).
namespace controls {

QComboBox* List(const char* name, const QStringList& items, int index);
// A list of texts shown in the language chosen: items makes them.
QComboBox* List(const char* name, const shown::Items& items, int index);
// An edit limited to byteLimit GBK bytes (< 0: no limit) with an optional hint.
QLineEdit* Edit(const char* name, const QString& text, int byteLimit = -1, const char* hint = nullptr);
QCheckBox* Check(const char* name, const char* caption, bool checked);
QPushButton* Button(const char* name, const char* caption);
QLabel* Label(const char* caption, const char* name = nullptr);
// A label whose text is no source text (a number, a unit).
QLabel* PlainLabel(const QString& text, const char* name = nullptr);
QGroupBox* Group(const char* title);
void AddTab(QTabWidget* tabs, QWidget* page, const char* caption);
// A spacing scroll bar 0..15 at 2 and its bold blue value label.
QScrollBar* SpacingScroll(const char* name);
QLabel* SpacingLabel(const char* name);
// A label's text in a colour of its own, whatever its state. A palette rather
// than a style sheet: a style sheet puts a style of its own over the window's
// for each such label, which costs start-up time and memory.
void Colour(QLabel* label, const QColor& colour);

QComboBox* AddList(QGridLayout* grid, int row, int pair, const char* name, const char* caption,
                   const QStringList& items, int index);
QComboBox* AddList(QGridLayout* grid, int row, int pair, const char* name, const char* caption,
                   const shown::Items& items, int index);
QLineEdit* AddEdit(QGridLayout* grid, int row, int pair, const char* name, const char* caption,
                   const QString& text, int byteLimit = -1, const char* hint = nullptr);
void AddField(QGridLayout* grid, int row, int pair, const char* caption, QWidget* field);

}  // namespace controls

}  // namespace osd::app
