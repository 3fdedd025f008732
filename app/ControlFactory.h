#pragma once
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

namespace osd::app {

// Small builders for the window's controls. Each names the control (its
// objectName is the member name the handlers and tests use) and gives it its
// start state; the Add* forms also put a caption label before it in a grid,
// taking two columns: label at column 2 * pair, control right of it.
namespace controls {

QComboBox* List(const char* name, const QStringList& items, int index);
// An edit limited to byteLimit GBK bytes (< 0: no limit) with an optional hint.
QLineEdit* Edit(const char* name, const QString& text, int byteLimit = -1, const QString& hint = {});
QCheckBox* Check(const char* name, const QString& caption, bool checked);
QPushButton* Button(const char* name, const QString& caption);
QLabel* Label(const QString& caption, const char* name = nullptr);
// A spacing scroll bar 0..15 at 2 and its bold blue value label.
QScrollBar* SpacingScroll(const char* name);
QLabel* SpacingLabel(const char* name);

QComboBox* AddList(QGridLayout* grid, int row, int pair, const char* name, const QString& caption,
                   const QStringList& items, int index);
QLineEdit* AddEdit(QGridLayout* grid, int row, int pair, const char* name, const QString& caption,
                   const QString& text, int byteLimit = -1, const QString& hint = {});
void AddField(QGridLayout* grid, int row, int pair, const QString& caption, QWidget* field);

}  // namespace controls

}  // namespace osd::app
