#include "app/BlockPage.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "blocks/BlockInit.h"
#include "blocks/BlockSaveLoad.h"

namespace {

// Reading and writing one control of any kind the page uses; a control the
// window lacks reads as the form value and takes no writes.
void Get(const QLineEdit* e, QString& v) {
  if (e) v = e->text();
}
void Get(const QComboBox* c, int& v) {
  if (c) v = c->currentIndex();
}
void Get(const QAbstractButton* b, bool& v) {
  if (b) v = b->isChecked();
}
void Get(const QAbstractSlider* s, int& v) {
  if (s) v = s->value();
}
void Get(const QLabel* l, QString& v) {
  if (l) v = l->text();
}
void Get(const QTabWidget* t, int& v) {
  if (t) v = t->currentIndex();
}

void Set(QLineEdit* e, const QString& v) {
  if (e && e->text() != v) e->setText(v);
}
void Set(QComboBox* c, int v) {
  if (c && c->currentIndex() != v) c->setCurrentIndex(v);
}
void Set(QAbstractButton* b, bool v) {
  if (b && b->isChecked() != v) b->setChecked(v);
}
void Set(QAbstractSlider* s, int v) {
  if (s && s->value() != v) s->setValue(v);
}
void Set(QLabel* l, const QString& v) {
  if (l && l->text() != v) l->setText(v);
}
void Set(QTabWidget* t, int v) {
  if (t && t->currentIndex() != v) t->setCurrentIndex(v);
}

}  // namespace

BlockPage& BlockPage::Of(QWidget* window) {
  if (auto* page = window->findChild<BlockPage*>(QString(), Qt::FindDirectChildrenOnly)) return *page;
  return *new BlockPage(window);
}

BlockPage::BlockPage(QWidget* window) : QObject(window) {
  PageBlock = Find<QTabWidget>(window, "PageBlock");
  ComboDateTimeSelect = Find<QComboBox>(window, "ComboDateTimeSelect");
  ComboSwitchSelect = Find<QComboBox>(window, "ComboSwitchSelect");
  ComboInfoSelect = Find<QComboBox>(window, "ComboInfoSelect");
  ComboTextSelect = Find<QComboBox>(window, "ComboTextSelect");
  FindHeadControls(window);
  FindKindControls(window);
}

template <typename T>
T* BlockPage::Find(QWidget* window, const char* name) {
  T* control = window->findChild<T*>(QString::fromLatin1(name));
  if (!control) missing_ << QString::fromLatin1(name);
  return control;
}

void BlockPage::FindHeadControls(QWidget* w) {
  CheckBlockEnable = Find<QAbstractButton>(w, "CheckBlockEnable");
  CheckBlockEnter1 = Find<QAbstractButton>(w, "CheckBlockEnter1");
  CheckBlockAlign1 = Find<QAbstractButton>(w, "CheckBlockAlign1");
  ComboBlockSize1 = Find<QComboBox>(w, "ComboBlockSize1");
  ComboBlockFont1 = Find<QComboBox>(w, "ComboBlockFont1");
  ComboBlockColor1 = Find<QComboBox>(w, "ComboBlockColor1");
  CheckBlockEnter2 = Find<QAbstractButton>(w, "CheckBlockEnter2");
  CheckBlockAlign2 = Find<QAbstractButton>(w, "CheckBlockAlign2");
  ComboBlockSize2 = Find<QComboBox>(w, "ComboBlockSize2");
  ComboBlockFont2 = Find<QComboBox>(w, "ComboBlockFont2");
  ComboBlockColor2 = Find<QComboBox>(w, "ComboBlockColor2");
  ScrollBlockRow = Find<QAbstractSlider>(w, "ScrollBlockRow");
  ScrollBlockColumn = Find<QAbstractSlider>(w, "ScrollBlockColumn");
  LabelBlockRow = Find<QLabel>(w, "LabelBlockRow");
  LabelBlockColumn = Find<QLabel>(w, "LabelBlockColumn");
  EditBlockLeft = Find<QLineEdit>(w, "EditBlockLeft");
  EditBlockTop = Find<QLineEdit>(w, "EditBlockTop");
  EditBlockRight = Find<QLineEdit>(w, "EditBlockRight");
  EditBlockBottom = Find<QLineEdit>(w, "EditBlockBottom");
}

void BlockPage::FindKindControls(QWidget* w) {
  ComboDateTimeFormat = Find<QLineEdit>(w, "ComboDateTimeFormat");
  ComboSwitchInit = Find<QComboBox>(w, "ComboSwitchInit");
  EditSwitchLowString = Find<QLineEdit>(w, "EditSwitchLowString");
  EditSwitchHighString = Find<QLineEdit>(w, "EditSwitchHighString");
  ComboInfoDot = Find<QComboBox>(w, "ComboInfoDot");
  EditInfoInit = Find<QLineEdit>(w, "EditInfoInit");
  EditInfoScale = Find<QLineEdit>(w, "EditInfoScale");
  EditInfoAlert = Find<QLineEdit>(w, "EditInfoAlert");
  ComboInfoRefresh = Find<QComboBox>(w, "ComboInfoRefresh");
  EditInfoString = Find<QLineEdit>(w, "EditInfoString");
  EditTextRepeat = Find<QLineEdit>(w, "EditTextRepeat");
  EditTextTime = Find<QLineEdit>(w, "EditTextTime");
  EditTextAddress = Find<QLineEdit>(w, "EditTextAddress");
  EditTextFile = Find<QLineEdit>(w, "EditTextFile");
}

BlockPageControls BlockPage::Read() const {
  BlockPageControls v;
  Get(PageBlock, v.PageBlock);
  Get(ComboDateTimeSelect, v.ComboDateTimeSelect);
  Get(ComboSwitchSelect, v.ComboSwitchSelect);
  Get(ComboInfoSelect, v.ComboInfoSelect);
  Get(ComboTextSelect, v.ComboTextSelect);

  BlockHeadControls& h = v.head;
  Get(CheckBlockEnable, h.CheckBlockEnable);
  Get(CheckBlockEnter1, h.CheckBlockEnter1);
  Get(CheckBlockAlign1, h.CheckBlockAlign1);
  Get(ComboBlockSize1, h.ComboBlockSize1);
  Get(ComboBlockFont1, h.ComboBlockFont1);
  Get(ComboBlockColor1, h.ComboBlockColor1);
  Get(CheckBlockEnter2, h.CheckBlockEnter2);
  Get(CheckBlockAlign2, h.CheckBlockAlign2);
  Get(ComboBlockSize2, h.ComboBlockSize2);
  Get(ComboBlockFont2, h.ComboBlockFont2);
  Get(ComboBlockColor2, h.ComboBlockColor2);
  Get(ScrollBlockRow, h.ScrollBlockRow);
  Get(ScrollBlockColumn, h.ScrollBlockColumn);
  Get(LabelBlockRow, h.LabelBlockRow);
  Get(LabelBlockColumn, h.LabelBlockColumn);
  Get(EditBlockLeft, h.EditBlockLeft);
  Get(EditBlockTop, h.EditBlockTop);
  Get(EditBlockRight, h.EditBlockRight);
  Get(EditBlockBottom, h.EditBlockBottom);

  Get(ComboDateTimeFormat, v.ComboDateTimeFormat);
  Get(ComboSwitchInit, v.ComboSwitchInit);
  Get(EditSwitchLowString, v.EditSwitchLowString);
  Get(EditSwitchHighString, v.EditSwitchHighString);
  Get(ComboInfoDot, v.ComboInfoDot);
  Get(EditInfoInit, v.EditInfoInit);
  Get(EditInfoScale, v.EditInfoScale);
  Get(EditInfoAlert, v.EditInfoAlert);
  Get(ComboInfoRefresh, v.ComboInfoRefresh);
  Get(EditInfoString, v.EditInfoString);
  Get(EditTextRepeat, v.EditTextRepeat);
  Get(EditTextTime, v.EditTextTime);
  Get(EditTextAddress, v.EditTextAddress);
  Get(EditTextFile, v.EditTextFile);
  return v;
}

void BlockPage::Write(const BlockPageControls& v) {
  Set(PageBlock, v.PageBlock);
  Set(ComboDateTimeSelect, v.ComboDateTimeSelect);
  Set(ComboSwitchSelect, v.ComboSwitchSelect);
  Set(ComboInfoSelect, v.ComboInfoSelect);
  Set(ComboTextSelect, v.ComboTextSelect);

  const BlockHeadControls& h = v.head;
  Set(CheckBlockEnable, h.CheckBlockEnable);
  Set(CheckBlockEnter1, h.CheckBlockEnter1);
  Set(CheckBlockAlign1, h.CheckBlockAlign1);
  Set(ComboBlockSize1, h.ComboBlockSize1);
  Set(ComboBlockFont1, h.ComboBlockFont1);
  Set(ComboBlockColor1, h.ComboBlockColor1);
  Set(CheckBlockEnter2, h.CheckBlockEnter2);
  Set(CheckBlockAlign2, h.CheckBlockAlign2);
  Set(ComboBlockSize2, h.ComboBlockSize2);
  Set(ComboBlockFont2, h.ComboBlockFont2);
  Set(ComboBlockColor2, h.ComboBlockColor2);
  Set(ScrollBlockRow, h.ScrollBlockRow);
  Set(ScrollBlockColumn, h.ScrollBlockColumn);
  Set(LabelBlockRow, h.LabelBlockRow);
  Set(LabelBlockColumn, h.LabelBlockColumn);
  Set(EditBlockLeft, h.EditBlockLeft);
  Set(EditBlockTop, h.EditBlockTop);
  Set(EditBlockRight, h.EditBlockRight);
  Set(EditBlockBottom, h.EditBlockBottom);

  Set(ComboDateTimeFormat, v.ComboDateTimeFormat);
  Set(ComboSwitchInit, v.ComboSwitchInit);
  Set(EditSwitchLowString, v.EditSwitchLowString);
  Set(EditSwitchHighString, v.EditSwitchHighString);
  Set(ComboInfoDot, v.ComboInfoDot);
  Set(EditInfoInit, v.EditInfoInit);
  Set(EditInfoScale, v.EditInfoScale);
  Set(EditInfoAlert, v.EditInfoAlert);
  Set(ComboInfoRefresh, v.ComboInfoRefresh);
  Set(EditInfoString, v.EditInfoString);
  Set(EditTextRepeat, v.EditTextRepeat);
  Set(EditTextTime, v.EditTextTime);
  Set(EditTextAddress, v.EditTextAddress);
  Set(EditTextFile, v.EditTextFile);
}

void BlockPage::BlockAllSave() {
  BlockEventsEnable(false);
  BlockPageControls values = Read();
  ::BlockAllSave(records_, values);
  Write(values);
  BlockEventsEnable(true);
}

void BlockPage::BlockAllLoad() {
  BlockEventsEnable(false);
  BlockPageControls values = Read();
  ::BlockAllLoad(records_, values);
  Write(values);
  BlockEventsEnable(true);
}

void BlockPage::BlockAllInit() {
  BlockEventsEnable(false);
  BlockPageControls values = Read();
  ::BlockAllInit(records_, values);
  Write(values);
  BlockEventsEnable(true);
}

void BlockPage::Connect(QObject* sender, bool selector) {
  if (!sender) return;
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
  for (QObject* selector : std::initializer_list<QObject*>{ComboDateTimeSelect, ComboSwitchSelect, ComboInfoSelect,
                                                           ComboTextSelect, PageBlock})
    Connect(selector, true);
  for (QObject* value : std::initializer_list<QObject*>{
           CheckBlockEnter1, CheckBlockAlign1, CheckBlockEnter2, CheckBlockAlign2, CheckBlockEnable, ComboBlockSize1,
           ComboBlockFont1, ComboBlockColor1, ComboBlockSize2, ComboBlockFont2, ComboBlockColor2, ScrollBlockColumn,
           ScrollBlockRow, EditBlockLeft, EditBlockTop, EditBlockRight, EditBlockBottom, ComboDateTimeFormat,
           ComboSwitchInit, EditSwitchLowString, EditSwitchHighString, ComboInfoDot, EditInfoInit, EditInfoScale,
           EditInfoAlert, ComboInfoRefresh, EditInfoString, EditTextRepeat, EditTextTime, EditTextAddress,
           EditTextFile})
    Connect(value, false);
}
