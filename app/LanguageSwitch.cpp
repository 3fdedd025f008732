#include "app/LanguageSwitch.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

#include "language/Language.h"
#include "language/Remembered.h"

namespace osd::app {

namespace {

using language::Language;

constexpr Language kOrder[] = {Language::Chinese, Language::English};

int IndexOf(Language shown) { return shown == Language::English ? 1 : 0; }

// Follows a change of language made elsewhere (a test, another switch).
class FollowsLanguage : public QObject {
 public:
  explicit FollowsLanguage(QComboBox* list) : QObject(list), list_(list) { list->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) list_->setCurrentIndex(IndexOf(language::CurrentLanguage()));
    return false;
  }

 private:
  QComboBox* list_;
};

}  // namespace

QComboBox* MakeLanguageSwitch(QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QStringLiteral("ComboLanguage"));
  // Not translated: each language is named so its readers find it.
  list->addItems({QStringLiteral("中文"), QStringLiteral("English")});
  list->setCurrentIndex(IndexOf(language::CurrentLanguage()));
  list->setToolTip(QStringLiteral("中文 / English"));
  new FollowsLanguage(list);
  QObject::connect(list, &QComboBox::activated, list, [](int index) {
    const Language chosen = kOrder[index];
    language::RememberLanguage(chosen);
    if (chosen != language::CurrentLanguage()) language::UseLanguage(chosen);
  });
  return list;
}

void PutLanguageSwitch(QLabel& panel) {
  // Smaller than the window's text, so it fits in the panel and the status
  // bar keeps its height. The list takes that text from a holder it is made
  // in: a list whose own text changes makes its drop-down at once (and the
  // start-up pays for it), one made with its text does so when it opens.
  auto* holder = new QWidget;
  QFont small = panel.font();
  small.setPixelSize(12);
  holder->setFont(small);
  auto* holding = new QHBoxLayout(holder);
  holding->setContentsMargins(0, 0, 0, 0);
  holding->addWidget(MakeLanguageSwitch(holder));
  auto* inside = new QHBoxLayout(&panel);
  inside->setSizeConstraint(QLayout::SetNoConstraint);
  inside->setContentsMargins(0, 0, 0, 0);
  inside->addStretch(1);
  inside->addWidget(holder);
}

}  // namespace osd::app
