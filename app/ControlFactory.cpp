/*
 * Builds single controls in their start state and, in the Add* forms, places them beside a caption
 * in a grid. Those forms create the control with the matching builder and hand it to AddField,
 * which alone decides the columns. A control has no parent when it is created, so a caller that
 * places it itself must add it to a layout or parent, which then owns it.
 */
#include "app/ControlFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "app/GbkLimitValidator.h"
#include "app/ShownTexts.h"

namespace osd::app {

namespace controls {

// The items go in before the index is set, because an empty combo box has no item to select.
QComboBox* List(const char* name, const QStringList& items, int index) {
  auto* combo = new QComboBox;
  combo->setObjectName(QLatin1String(name));
  combo->addItems(items);
  combo->setCurrentIndex(index);
  // Long lists (up to 256 items) open as a scrolling list of sensible height.
  combo->setMaxVisibleItems(16);
  return combo;
}

QComboBox* List(const char* name, const shown::Items& items, int index) {
  QComboBox* combo = List(name, items(), index);
  shown::KeepItems(combo, items);
  return combo;
}

QLineEdit* Edit(const char* name, const QString& text, int byteLimit, const char* hint) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QLatin1String(name));
  // setValidator does not take ownership, so the edit is handed to the validator, which is then
  // freed with it.
  edit->setValidator(new GbkLimitValidator(byteLimit, edit));
  edit->setText(text);
  if (hint) shown::KeepToolTip(edit, hint);
  return edit;
}

QCheckBox* Check(const char* name, const char* caption, bool checked) {
  auto* box = new QCheckBox;
  shown::KeepText(box, caption);
  box->setObjectName(QLatin1String(name));
  box->setChecked(checked);
  return box;
}

QPushButton* Button(const char* name, const char* caption) {
  auto* button = new QPushButton;
  shown::KeepText(button, caption);
  button->setObjectName(QLatin1String(name));
  return button;
}

QLabel* Label(const char* caption, const char* name) {
  QLabel* label = PlainLabel(QString(), name);
  shown::KeepText(label, caption);
  return label;
}

QLabel* PlainLabel(const QString& text, const char* name) {
  auto* label = new QLabel(text);
  if (name) label->setObjectName(QLatin1String(name));
  return label;
}

QGroupBox* Group(const char* title) {
  auto* group = new QGroupBox;
  shown::KeepText(group, title);
  return group;
}

void AddTab(QTabWidget* tabs, QWidget* page, const char* caption) {
  // The page joins the tab widget first, since KeepTabText is given only the page and not the tab
  // widget.
  tabs->addTab(page, QString::fromUtf8(caption));
  shown::KeepTabText(page, caption);
}

QScrollBar* SpacingScroll(const char* name) {
  auto* scroll = new QScrollBar(Qt::Horizontal);
  scroll->setObjectName(QLatin1String(name));
  scroll->setRange(0, 15);
  // With Qt's default page step of 10, one click beside the slider would cross most of 0..15.
  scroll->setPageStep(1);
  scroll->setValue(2);
  scroll->setMinimumWidth(110);
  return scroll;
}

QLabel* SpacingLabel(const char* name) {
  // The text repeats the start value in SpacingScroll. Nothing here links the two, so change both
  // together.
  QLabel* label = PlainLabel(QStringLiteral("2"), name);
  Colour(label, Qt::blue);
  QFont bold;  // only the weight: the rest comes from the window
  bold.setBold(true);
  label->setFont(bold);
  label->setMinimumWidth(20);
  return label;
}

void Colour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  // Without a colour group, setColor sets the active, inactive and disabled colours alike, and the
  // copied palette keeps its other roles.
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

void AddField(QGridLayout* grid, int row, int pair, const char* caption, QWidget* field) {
  QLabel* label = Label(caption);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Pair 0 takes columns 0 and 1, pair 2 takes columns 4 and 5. Code that adds widgets to the same
  // grid directly must count columns this way.
  grid->addWidget(label, row, 2 * pair);
  grid->addWidget(field, row, 2 * pair + 1);
}

QComboBox* AddList(QGridLayout* grid, int row, int pair, const char* name, const char* caption,
                   const QStringList& items, int index) {
  QComboBox* combo = List(name, items, index);
  AddField(grid, row, pair, caption, combo);
  return combo;
}

QComboBox* AddList(QGridLayout* grid, int row, int pair, const char* name, const char* caption,
                   const shown::Items& items, int index) {
  QComboBox* combo = List(name, items, index);
  AddField(grid, row, pair, caption, combo);
  return combo;
}

QLineEdit* AddEdit(QGridLayout* grid, int row, int pair, const char* name, const char* caption,
                   const QString& text, int byteLimit, const char* hint) {
  QLineEdit* edit = Edit(name, text, byteLimit, hint);
  AddField(grid, row, pair, caption, edit);
  return edit;
}

}  // namespace controls

}  // namespace osd::app
