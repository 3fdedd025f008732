/*
 * Moves values between the page's Qt widgets and the plain fields of BlockPageControls. The type
 * of the pointer to member in a binding picks, at compile time, the FieldOf overload that finds
 * the field and the Get or Set overload for an int, a bool or a text. That overload then finds out
 * at run time which kind of widget it has.
 */
#include "app/BlockBinding.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace osd::app {

namespace {

using blocks::BlockHeadControls;
using blocks::BlockPageControls;

template <class Values, class T>
auto& FieldOf(Values& values, T BlockPageControls::*member) {
  return values.*member;
}
// Head fields lie one level down, in values.head. With this second overload Read and Write can
// treat both kinds of member alike.
template <class Values, class T>
auto& FieldOf(Values& values, T BlockHeadControls::*member) {
  return values.head.*member;
}

// A null widget, or one of no kind listed here, leaves value as it was, so the field keeps what
// the caller put there.
void Get(const QWidget* w, int& value) {
  if (auto* list = qobject_cast<const QComboBox*>(w)) value = list->currentIndex();
  else if (auto* pages = qobject_cast<const QTabWidget*>(w)) value = pages->currentIndex();
  else if (auto* slider = qobject_cast<const QAbstractSlider*>(w)) value = slider->value();
}
void Get(const QWidget* w, bool& value) {
  if (auto* box = qobject_cast<const QAbstractButton*>(w)) value = box->isChecked();
}
void Get(const QWidget* w, QString& value) {
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) value = edit->text();
  else if (auto* label = qobject_cast<const QLabel*>(w)) value = label->text();
}

void Set(QWidget* w, int value) {
  if (auto* list = qobject_cast<QComboBox*>(w)) {
    if (list->currentIndex() != value) list->setCurrentIndex(value);
  } else if (auto* pages = qobject_cast<QTabWidget*>(w)) {
    if (pages->currentIndex() != value) pages->setCurrentIndex(value);
  } else if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
    if (slider->value() != value) slider->setValue(value);
  }
}
void Set(QWidget* w, bool value) {
  auto* box = qobject_cast<QAbstractButton*>(w);
  if (box && box->isChecked() != value) box->setChecked(value);
}
void Set(QWidget* w, const QString& value) {
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (edit->text() != value) edit->setText(value);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text() != value) label->setText(value);
  }
}

}  // namespace

void BlockBinding::Read(BlockPageControls& values) const {
  std::visit([&](auto member) { Get(control, FieldOf(values, member)); }, field);
}

void BlockBinding::Write(const BlockPageControls& values) const {
  std::visit([&](auto member) { Set(control, FieldOf(values, member)); }, field);
}

// The signals used here also fire when code changes the control, so a caller that writes controls
// must drop these connections first if the write is not to call back.
QMetaObject::Connection BlockBinding::Connect(QObject* receiver, const std::function<void()>& changed) const {
  if (auto* edit = qobject_cast<QLineEdit*>(control))
    return QObject::connect(edit, &QLineEdit::textChanged, receiver, changed);
  if (auto* list = qobject_cast<QComboBox*>(control))
    return QObject::connect(list, &QComboBox::currentIndexChanged, receiver, changed);
  if (auto* box = qobject_cast<QAbstractButton*>(control))
    return QObject::connect(box, &QAbstractButton::toggled, receiver, changed);
  if (auto* slider = qobject_cast<QAbstractSlider*>(control))
    return QObject::connect(slider, &QAbstractSlider::valueChanged, receiver, changed);
  if (auto* pages = qobject_cast<QTabWidget*>(control))
    return QObject::connect(pages, &QTabWidget::currentChanged, receiver, changed);
  // A label ends up here and yields an empty connection, which tests as false.
  return {};
}

}  // namespace osd::app
