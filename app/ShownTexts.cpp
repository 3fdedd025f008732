/*
 * Keeps the untranslated source of a control's texts on the control itself and writes the
 * translations into it. The Keep functions store sources and list makers in a Kept child. Own adds
 * an Owner child, which walks the widgets below it at once and on each language change, and hands
 * those that have no nearer owner to ShowKept. Keep calls therefore come before Own, or are
 * followed by ShowAgain; until then a control shows the raw source.
 */
#include "app/ShownTexts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace osd::app::shown {

namespace {

// What a control keeps, as a child of it, so it goes with the control.
class Kept : public QObject {
 public:
  explicit Kept(QWidget* control) : QObject(control) {}

  // A bare pointer, so the source must outlive the control, as a string literal does. Null means
  // nothing is kept.
  const char* text = nullptr;
  QString textShown;  // what was last shown of it, to notice another text
  const char* toolTip = nullptr;
  const char* tab = nullptr;
  Items items;
  Items header;
};

// Marks an owner and shows its texts again on every change of language.
class Owner : public QObject {
 public:
  Owner(QWidget* owner, std::function<void()> retranslate)
      : QObject(owner), owner_(owner), retranslate_(std::move(retranslate)) {
    owner->installEventFilter(this);
  }

  void Show();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == owner_ && event->type() == QEvent::LanguageChange) Show();
    // False lets the widget handle the event as well.
    return false;
  }

 private:
  QWidget* owner_;
  std::function<void()> retranslate_;
};

// Kept and Owner have no meta-object of their own, so they are found by
// their C++ type.
template <class T>
T* ChildOf(const QObject* parent) {
  for (QObject* child : parent->children())
    if (auto* found = dynamic_cast<T*>(child)) return found;
  return nullptr;
}

Kept& KeptBy(QWidget* control) {
  if (Kept* kept = ChildOf<Kept>(control)) return *kept;
  return *new Kept(control);
}

// Knows the same kinds as SetText, because ShowKept compares what SetText wrote with what is read
// here.
QString CurrentText(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
  if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
  return {};
}

void SetText(QWidget* control, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
  else if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(text);
  else if (auto* group = qobject_cast<QGroupBox*>(control)) group->setTitle(text);
}

// Climbs past the direct parent, since QTabWidget puts its pages into an inner stack.
QTabWidget* TabsOf(QWidget* page) {
  for (QWidget* up = page->parentWidget(); up; up = up->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(up)) return tabs;
  return nullptr;
}

bool IsOwner(QWidget* widget) { return ChildOf<Owner>(widget) != nullptr; }

// Starts with the control itself, so a group that is an owner has its own title translated in its
// own context, not in the window's.
QWidget* NearestOwner(QWidget* control) {
  for (QWidget* up = control; up; up = up->parentWidget())
    if (IsOwner(up)) return up;
  return nullptr;
}

void ShowKept(QWidget* owner, QWidget* control, Kept& kept) {
  if (kept.text) {
    // A text given by anything else (a handler's result) stays as it is.
    if (!kept.textShown.isNull() && CurrentText(control) != kept.textShown) {
      // If "A" was shown and a handler has since set "42", the two differ and the source is
      // dropped. A null textShown marks the first showing, when the control still holds the raw
      // source.
      kept.text = nullptr;
    } else {
      kept.textShown = Translated(owner, kept.text);
      SetText(control, kept.textShown);
    }
  }
  if (kept.toolTip) control->setToolTip(Translated(owner, kept.toolTip));
  if (kept.tab) {
    if (QTabWidget* tabs = TabsOf(control)) tabs->setTabText(tabs->indexOf(control), Translated(owner, kept.tab));
  }
  if (kept.items) {
    // Only KeepItems fills items, and it takes a QComboBox, so the cast holds.
    auto* list = static_cast<QComboBox*>(control);
    const QStringList items = kept.items();
    for (int i = 0; i < items.size() && i < list->count(); ++i) list->setItemText(i, items.at(i));
  }
  if (kept.header) static_cast<QTreeWidget*>(control)->setHeaderLabels(kept.header());
}

void Owner::Show() {
  for (QWidget* control : owner_->findChildren<QWidget*>()) {
    Kept* kept = ChildOf<Kept>(control);
    if (kept && NearestOwner(control) == owner_) ShowKept(owner_, control, *kept);
  }
  // findChildren leaves out the owner itself, so its own texts follow here; retranslate comes last
  // and finds the new texts in place.
  if (Kept* kept = ChildOf<Kept>(owner_)) ShowKept(owner_, owner_, *kept);
  if (retranslate_) retranslate_();
}

}  // namespace

void KeepText(QWidget* control, const char* source) {
  KeptBy(control).text = source;
  SetText(control, QString::fromUtf8(source));
}

void KeepToolTip(QWidget* control, const char* source) {
  KeptBy(control).toolTip = source;
  control->setToolTip(QString::fromUtf8(source));
}

void KeepTabText(QWidget* page, const char* source) { KeptBy(page).tab = source; }

void KeepItems(QComboBox* list, Items items) { KeptBy(list).items = std::move(items); }

void KeepHeader(QTreeWidget* list, Items captions) { KeptBy(list).header = std::move(captions); }

void Own(QWidget* owner, std::function<void()> retranslate) {
  (new Owner(owner, std::move(retranslate)))->Show();
}

void ShowAgain(QWidget* owner) {
  if (Owner* kept = ChildOf<Owner>(owner)) kept->Show();
}

// The context is the run-time class name, so an owner needs Q_OBJECT in its own class for its
// marked texts to be found.
QString Translated(const QObject* owner, const char* source) {
  return QCoreApplication::translate(owner->metaObject()->className(), source);
}

}  // namespace osd::app::shown
