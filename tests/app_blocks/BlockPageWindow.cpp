/*
 * Builds a bare window whose children carry the object names, items and start values of the
 * information-area page. Small helpers create a control, name it and fill it, and
 * MakeBlockPageWindow calls them in turn; nothing is laid out or connected here. Controls are
 * meant to be found by name, so a misspelt name shows up as a failed lookup and not as a compile
 * error.
 */
#include "BlockPageWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "blocks/BlockRecords.h"
#include "blocks/DisplayAttributes.h"

namespace {

// The parent owns the new widget, so the returned pointer must not be deleted and is valid no
// longer than the parent.
template <typename T>
T* Add(QWidget* parent, const char* name) {
  auto* w = new T(parent);
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

void Combo(QWidget* p, const char* name, const QStringList& items, int start) {
  auto* c = Add<QComboBox>(p, name);
  // Items go in before the index is set, since an empty combo box has nothing to select.
  c->addItems(items);
  c->setCurrentIndex(start);
}

void Check(QWidget* p, const char* name, bool checked) { Add<QCheckBox>(p, name)->setChecked(checked); }

void Edit(QWidget* p, const char* name, const QString& text) { Add<QLineEdit>(p, name)->setText(text); }

void Scroll(QWidget* p, const char* name, const char* label) {
  auto* s = Add<QScrollBar>(p, name);
  s->setRange(0, 15);
  s->setValue(2);
  Add<QLabel>(p, label)->setText("2");
}

// Both ends are included. With a leading item and 1 to 255 the list has 256 entries, so an index
// equals its number of seconds and index 0 is the default.
QStringList Numbered(const QString& first, int from, int to, const QString& unit) {
  QStringList items;
  if (!first.isEmpty()) items << first;
  for (int i = from; i <= to; ++i) items << QString::number(i) + unit;
  return items;
}

}  // namespace

std::unique_ptr<QWidget> MakeBlockPageWindow() {
  auto window = std::make_unique<QWidget>();
  QWidget* w = window.get();
  Check(w, "CheckBlockEnable", true);
  for (const char* n : {"CheckBlockEnter1", "CheckBlockEnter2"}) Check(w, n, true);
  for (const char* n : {"CheckBlockAlign1", "CheckBlockAlign2"}) Check(w, n, false);
  for (const char* n : {"ComboBlockSize1", "ComboBlockSize2"}) Combo(w, n, MagnificationCaptions(), 1);
  for (const char* n : {"ComboBlockFont1", "ComboBlockFont2"}) Combo(w, n, FontMatrixCaptions(), 0);
  Combo(w, "ComboBlockColor1", ColorModeCaptions(), 0);
  Combo(w, "ComboBlockColor2", ColorModeCaptions(), 1);
  Scroll(w, "ScrollBlockRow", "LabelBlockRow");
  Scroll(w, "ScrollBlockColumn", "LabelBlockColumn");
  for (const char* n : {"EditBlockLeft", "EditBlockTop", "EditBlockRight", "EditBlockBottom"}) Edit(w, n, "0");

  auto* pages = Add<QTabWidget>(w, "PageBlock");
  // Listed in page order; the loop below needs at least kBlockPageCount entries.
  const char* selectors[] = {"ComboDateTimeSelect", "ComboSwitchSelect", "ComboInfoSelect", "ComboTextSelect"};
  for (int page = 0; page < kBlockPageCount; ++page) {
    // The tab has no parent yet; addTab takes ownership of it.
    auto* tab = new QWidget;
    pages->addTab(tab, QString::number(page));
    Combo(tab, selectors[page], BlockSelectorItems(page), 0);
  }
  // A plain line edit, despite its name.
  Edit(w, "ComboDateTimeFormat", "");
  Combo(w, "ComboSwitchInit", {"低电平", "高电平"}, 0);
  Edit(w, "EditSwitchLowString", "");
  Edit(w, "EditSwitchHighString", "");
  Combo(w, "ComboInfoDot", Numbered({}, 0, 7, "位"), 0);
  Edit(w, "EditInfoInit", "0");
  Edit(w, "EditInfoScale", "1000");
  Edit(w, "EditInfoAlert", "0");
  Combo(w, "ComboInfoRefresh", Numbered("缺省2秒", 1, 255, "秒"), 0);
  Edit(w, "EditInfoString", "");
  Edit(w, "EditTextRepeat", "3");
  Edit(w, "EditTextTime", "5");
  Edit(w, "EditTextAddress", "");
  Edit(w, "EditTextFile", "");
  for (int page = 1; page < kBlockPageCount; ++page) pages->setTabVisible(page, false);
  return window;
}
