#include "app/BlockPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>

#include "app/Form1.h"
#include "blocks/BlockInit.h"
#include "blocks/BlockSaveLoad.h"

namespace osd::app {

namespace {

// Reading and writing one control of any kind the page uses.
void Get(const QLineEdit* e, QString& v) { v = e->text(); }
void Get(const QComboBox* c, int& v) { v = c->currentIndex(); }
void Get(const QAbstractButton* b, bool& v) { v = b->isChecked(); }
void Get(const QAbstractSlider* s, int& v) { v = s->value(); }
void Get(const QLabel* l, QString& v) { v = l->text(); }
void Get(const QTabWidget* t, int& v) { v = t->currentIndex(); }

void Set(QLineEdit* e, const QString& v) {
  if (e->text() != v) e->setText(v);
}
void Set(QComboBox* c, int v) {
  if (c->currentIndex() != v) c->setCurrentIndex(v);
}
void Set(QAbstractButton* b, bool v) {
  if (b->isChecked() != v) b->setChecked(v);
}
void Set(QAbstractSlider* s, int v) {
  if (s->value() != v) s->setValue(v);
}
void Set(QLabel* l, const QString& v) {
  if (l->text() != v) l->setText(v);
}
void Set(QTabWidget* t, int v) {
  if (t->currentIndex() != v) t->setCurrentIndex(v);
}

}  // namespace

BlockPage& BlockPage::Of(TForm1& window) {
  if (auto* page = window.findChild<BlockPage*>(QString(), Qt::FindDirectChildrenOnly)) return *page;
  return *new BlockPage(window);
}

BlockPage::BlockPage(TForm1& window) : QObject(&window), form_(window) {}

blocks::BlockPageControls BlockPage::Read() const {
  const TForm1& f = form_;
  blocks::BlockPageControls v;
  Get(f.PageBlock, v.PageBlock);
  Get(f.ComboDateTimeSelect, v.ComboDateTimeSelect);
  Get(f.ComboSwitchSelect, v.ComboSwitchSelect);
  Get(f.ComboInfoSelect, v.ComboInfoSelect);
  Get(f.ComboTextSelect, v.ComboTextSelect);

  blocks::BlockHeadControls& h = v.head;
  Get(f.CheckBlockEnable, h.CheckBlockEnable);
  Get(f.CheckBlockEnter1, h.CheckBlockEnter1);
  Get(f.CheckBlockAlign1, h.CheckBlockAlign1);
  Get(f.ComboBlockSize1, h.ComboBlockSize1);
  Get(f.ComboBlockFont1, h.ComboBlockFont1);
  Get(f.ComboBlockColor1, h.ComboBlockColor1);
  Get(f.CheckBlockEnter2, h.CheckBlockEnter2);
  Get(f.CheckBlockAlign2, h.CheckBlockAlign2);
  Get(f.ComboBlockSize2, h.ComboBlockSize2);
  Get(f.ComboBlockFont2, h.ComboBlockFont2);
  Get(f.ComboBlockColor2, h.ComboBlockColor2);
  Get(f.ScrollBlockRow, h.ScrollBlockRow);
  Get(f.ScrollBlockColumn, h.ScrollBlockColumn);
  Get(f.LabelBlockRow, h.LabelBlockRow);
  Get(f.LabelBlockColumn, h.LabelBlockColumn);
  Get(f.EditBlockLeft, h.EditBlockLeft);
  Get(f.EditBlockTop, h.EditBlockTop);
  Get(f.EditBlockRight, h.EditBlockRight);
  Get(f.EditBlockBottom, h.EditBlockBottom);

  Get(f.ComboDateTimeFormat, v.ComboDateTimeFormat);
  Get(f.ComboSwitchInit, v.ComboSwitchInit);
  Get(f.EditSwitchLowString, v.EditSwitchLowString);
  Get(f.EditSwitchHighString, v.EditSwitchHighString);
  Get(f.ComboInfoDot, v.ComboInfoDot);
  Get(f.EditInfoInit, v.EditInfoInit);
  Get(f.EditInfoScale, v.EditInfoScale);
  Get(f.EditInfoAlert, v.EditInfoAlert);
  Get(f.ComboInfoRefresh, v.ComboInfoRefresh);
  Get(f.EditInfoString, v.EditInfoString);
  Get(f.EditTextRepeat, v.EditTextRepeat);
  Get(f.EditTextTime, v.EditTextTime);
  Get(f.EditTextAddress, v.EditTextAddress);
  Get(f.EditTextFile, v.EditTextFile);
  return v;
}

void BlockPage::Write(const blocks::BlockPageControls& v) {
  TForm1& f = form_;
  Set(f.PageBlock, v.PageBlock);
  Set(f.ComboDateTimeSelect, v.ComboDateTimeSelect);
  Set(f.ComboSwitchSelect, v.ComboSwitchSelect);
  Set(f.ComboInfoSelect, v.ComboInfoSelect);
  Set(f.ComboTextSelect, v.ComboTextSelect);

  const blocks::BlockHeadControls& h = v.head;
  Set(f.CheckBlockEnable, h.CheckBlockEnable);
  Set(f.CheckBlockEnter1, h.CheckBlockEnter1);
  Set(f.CheckBlockAlign1, h.CheckBlockAlign1);
  Set(f.ComboBlockSize1, h.ComboBlockSize1);
  Set(f.ComboBlockFont1, h.ComboBlockFont1);
  Set(f.ComboBlockColor1, h.ComboBlockColor1);
  Set(f.CheckBlockEnter2, h.CheckBlockEnter2);
  Set(f.CheckBlockAlign2, h.CheckBlockAlign2);
  Set(f.ComboBlockSize2, h.ComboBlockSize2);
  Set(f.ComboBlockFont2, h.ComboBlockFont2);
  Set(f.ComboBlockColor2, h.ComboBlockColor2);
  Set(f.ScrollBlockRow, h.ScrollBlockRow);
  Set(f.ScrollBlockColumn, h.ScrollBlockColumn);
  Set(f.LabelBlockRow, h.LabelBlockRow);
  Set(f.LabelBlockColumn, h.LabelBlockColumn);
  Set(f.EditBlockLeft, h.EditBlockLeft);
  Set(f.EditBlockTop, h.EditBlockTop);
  Set(f.EditBlockRight, h.EditBlockRight);
  Set(f.EditBlockBottom, h.EditBlockBottom);

  Set(f.ComboDateTimeFormat, v.ComboDateTimeFormat);
  Set(f.ComboSwitchInit, v.ComboSwitchInit);
  Set(f.EditSwitchLowString, v.EditSwitchLowString);
  Set(f.EditSwitchHighString, v.EditSwitchHighString);
  Set(f.ComboInfoDot, v.ComboInfoDot);
  Set(f.EditInfoInit, v.EditInfoInit);
  Set(f.EditInfoScale, v.EditInfoScale);
  Set(f.EditInfoAlert, v.EditInfoAlert);
  Set(f.ComboInfoRefresh, v.ComboInfoRefresh);
  Set(f.EditInfoString, v.EditInfoString);
  Set(f.EditTextRepeat, v.EditTextRepeat);
  Set(f.EditTextTime, v.EditTextTime);
  Set(f.EditTextAddress, v.EditTextAddress);
  Set(f.EditTextFile, v.EditTextFile);
}

void BlockPage::BlockAllSave() {
  BlockEventsEnable(false);
  blocks::BlockPageControls values = Read();
  blocks::BlockAllSave(records_, values);
  Write(values);
  BlockEventsEnable(true);
}

void BlockPage::BlockAllLoad() {
  BlockEventsEnable(false);
  blocks::BlockPageControls values = Read();
  blocks::BlockAllLoad(records_, values);
  Write(values);
  BlockEventsEnable(true);
}

void BlockPage::BlockAllInit() {
  BlockEventsEnable(false);
  blocks::BlockPageControls values = Read();
  blocks::BlockAllInit(records_, values);
  Write(values);
  BlockEventsEnable(true);
}

void BlockPage::Connect(QObject* sender, bool selector) {
  const auto handler = selector ? &BlockPage::BlockAllLoad : &BlockPage::BlockAllSave;
  const auto call = [this, handler] { (this->*handler)(); };
  if (auto* e = qobject_cast<QLineEdit*>(sender)) connections_ << connect(e, &QLineEdit::textChanged, this, call);
  else if (auto* c = qobject_cast<QComboBox*>(sender))
    connections_ << connect(c, &QComboBox::currentIndexChanged, this, call);
  else if (auto* b = qobject_cast<QAbstractButton*>(sender))
    connections_ << connect(b, &QAbstractButton::toggled, this, call);
  else if (auto* s = qobject_cast<QAbstractSlider*>(sender))
    connections_ << connect(s, &QAbstractSlider::valueChanged, this, call);
  else if (auto* t = qobject_cast<QTabWidget*>(sender))
    connections_ << connect(t, &QTabWidget::currentChanged, this, call);
}

void BlockPage::BlockEventsEnable(bool on) {
  for (const QMetaObject::Connection& c : connections_) disconnect(c);
  connections_.clear();
  if (!on) return;
  TForm1& f = form_;
  for (QObject* selector : std::initializer_list<QObject*>{f.ComboDateTimeSelect, f.ComboSwitchSelect,
                                                           f.ComboInfoSelect, f.ComboTextSelect, f.PageBlock})
    Connect(selector, true);
  for (QObject* value : std::initializer_list<QObject*>{
           f.CheckBlockEnter1, f.CheckBlockAlign1, f.CheckBlockEnter2, f.CheckBlockAlign2, f.CheckBlockEnable,
           f.ComboBlockSize1, f.ComboBlockFont1, f.ComboBlockColor1, f.ComboBlockSize2, f.ComboBlockFont2,
           f.ComboBlockColor2, f.ScrollBlockColumn, f.ScrollBlockRow, f.EditBlockLeft, f.EditBlockTop, f.EditBlockRight,
           f.EditBlockBottom, f.ComboDateTimeFormat, f.ComboSwitchInit, f.EditSwitchLowString, f.EditSwitchHighString,
           f.ComboInfoDot, f.EditInfoInit, f.EditInfoScale, f.EditInfoAlert, f.ComboInfoRefresh, f.EditInfoString,
           f.EditTextRepeat, f.EditTextTime, f.EditTextAddress, f.EditTextFile})
    Connect(value, false);
}

}  // namespace osd::app
