// The window in English and back in Chinese: every text is translated, every
// value, selection, list row and record line stays, nothing moves, and the
// English fits the fixed window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "Acknowledgement.h"
#include "HanText.h"
#include "WindowFixture.h"
#include "language/Language.h"
#include "language/Remembered.h"

using namespace osd;

namespace {

// The remembered language goes to a configuration folder of the tests' own.
// QSettings takes the folder when first used, so it is set once for all.
void UseOwnConfigurationFolder() {
  static QTemporaryDir folder;
  static const bool set = qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
  (void)set;
}

// Every widget's texts and values, one line each, in a fixed order.
QStringList Snapshot(const QWidget& window, bool withGeometry) {
  QStringList lines{window.windowTitle()};
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    QString line = QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName() +
                   QStringLiteral(" tip=") + w->toolTip() + QStringLiteral(" on=%1").arg(w->isEnabled());
    if (withGeometry && w->isVisible()) {
      const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
      line += QStringLiteral(" at=%1,%2,%3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    if (auto* label = qobject_cast<const QLabel*>(w)) line += QStringLiteral(" text=") + label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
      line += QStringLiteral(" text=%1 checked=%2").arg(button->text()).arg(button->isChecked());
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) line += QStringLiteral(" text=") + edit->text();
    if (auto* group = qobject_cast<const QGroupBox*>(w)) line += QStringLiteral(" title=") + group->title();
    if (auto* record = qobject_cast<const QPlainTextEdit*>(w)) line += QStringLiteral(" text=") + record->toPlainText();
    if (auto* scroll = qobject_cast<const QScrollBar*>(w)) line += QStringLiteral(" value=%1").arg(scroll->value());
    if (auto* list = qobject_cast<const QComboBox*>(w)) {
      line += QStringLiteral(" index=%1 items=").arg(list->currentIndex());
      for (int i = 0; i < list->count(); ++i) line += list->itemText(i) + QLatin1Char('|');
    }
    if (auto* tree = qobject_cast<const QTreeWidget*>(w)) {
      line += QStringLiteral(" header=") + tree->headerItem()->text(0) + QLatin1Char('|') + tree->headerItem()->text(1);
      for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = tree->topLevelItem(row);
        line += QStringLiteral(" row=%1|%2 selected=%3").arg(item->text(0), item->text(1)).arg(item->isSelected());
      }
    }
    if (auto* tabs = qobject_cast<const QTabWidget*>(w)) {
      line += QStringLiteral(" current=%1 tabs=").arg(tabs->currentIndex());
      for (int i = 0; i < tabs->count(); ++i) line += tabs->tabText(i) + QLatin1Char('|');
    }
    lines << line;
  }
  return lines;
}

// No caption of the window is left in Chinese but the user's values, the
// record and the status already shown, and the frame files' folder name.
void ExpectNoCaptionInChinese(const QWidget& window) {
  for (QWidget* w : window.findChildren<QWidget*>()) {
    QString shown;
    if (auto* button = qobject_cast<QAbstractButton*>(w)) shown = button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) shown = group->title();
    if (auto* label = qobject_cast<QLabel*>(w); label && label->objectName() != "StatusLine") shown = label->text();
    if (w->objectName() != "ComboLanguage") shown += w->toolTip();
    EXPECT_FALSE(HasChinese(shown)) << qPrintable(w->objectName() + ": " + shown);
  }
}

struct Bilingual : WindowFixture {
  Bilingual() {
    UseOwnConfigurationFolder();
    AcknowledgeEveryFrame(link, 1);
  }
  ~Bilingual() { language::UseLanguage(language::Language::Chinese); }

  void Switch(language::Language to) const {
    auto* list = Find<QComboBox>("ComboLanguage");
    const int index = to == language::Language::English ? 1 : 0;
    list->setCurrentIndex(index);
    emit list->activated(index);
  }
};

TEST(LanguageSwitch, EnglishAndBackKeepsEveryValueAndTextAndMovesNothing) {
  Bilingual f;
  f.window->show();
  // Values, selections and rows of every kind, and a record already written.
  f.Type("EditString", "abc");
  f.Choose("ComboStringColor", 3);
  f.Tick("CheckStringAlign", false);
  f.Find<QScrollBar>("ScrollStringRow")->setValue(7);
  f.Choose("ComboAviSpeed", 5);
  f.Choose("ComboInfoRefresh", 9);
  f.Find<QTreeWidget>("ListAviImage")->topLevelItem(2)->setSelected(true);
  f.Find<QTabWidget>("PageOsd")->setCurrentIndex(1);
  f.Click("BtnStringCmd");
  const QString chineseStatus = f.Status();
  QCoreApplication::processEvents();
  const QStringList chinese = Snapshot(*f.window, true);

  f.Switch(language::Language::English);
  QCoreApplication::processEvents();
  EXPECT_EQ(language::RememberedLanguage(), "en");
  EXPECT_EQ(f.window->windowTitle(), "Lumetra(m) OSD Chip Bench");
  EXPECT_EQ(f.Find<QPushButton>("BtnStringCmd")->text(), "Overlay string");
  EXPECT_EQ(f.Find<QTabWidget>("PageOsd")->tabText(0), "Date && time");
  EXPECT_EQ(f.Find<QComboBox>("ComboAviSpeed")->currentText(), "Slowish");
  // What the user entered, chose and was told stays as it was.
  EXPECT_EQ(f.Find<QLineEdit>("EditString")->text(), "abc");
  EXPECT_EQ(f.Find<QComboBox>("ComboStringColor")->currentIndex(), 3);
  EXPECT_FALSE(f.Find<QCheckBox>("CheckStringAlign")->isChecked());
  EXPECT_EQ(f.Find<QScrollBar>("ScrollStringRow")->value(), 7);
  EXPECT_EQ(f.Find<QComboBox>("ComboInfoRefresh")->currentIndex(), 9);
  EXPECT_TRUE(f.Find<QTreeWidget>("ListAviImage")->topLevelItem(2)->isSelected());
  EXPECT_EQ(f.Find<QTabWidget>("PageOsd")->currentIndex(), 1);
  EXPECT_EQ(f.Status(), chineseStatus);
  EXPECT_TRUE(f.Find<QPlainTextEdit>("MemoProtocol")->toPlainText().startsWith("【通信数据记录】\n"));
  ExpectNoCaptionInChinese(*f.window);

  f.Switch(language::Language::Chinese);
  QCoreApplication::processEvents();
  EXPECT_EQ(language::RememberedLanguage(), "zh");
  const QStringList back = Snapshot(*f.window, true);
  ASSERT_EQ(back.size(), chinese.size());
  for (qsizetype i = 0; i < back.size(); ++i) EXPECT_EQ(back[i], chinese[i]) << qPrintable(back[i] + "\n" + chinese[i]);
}

TEST(LanguageSwitch, AWindowStartedInEnglishHasNoCaptionInChinese) {
  language::UseLanguage(language::Language::English);
  Bilingual f;  // its controls built after the first paint too
  ExpectNoCaptionInChinese(*f.window);
}

TEST(LanguageSwitch, TheSwitchSitsInTheStatusBarWithoutMovingAControl) {
  Bilingual f;
  f.window->show();
  QCoreApplication::processEvents();
  auto* web = f.Find<QLabel>("StatusWeb");
  auto* list = f.Find<QComboBox>("ComboLanguage");
  ASSERT_TRUE(web->isAncestorOf(list));
  EXPECT_EQ(list->itemText(0), "中文");
  EXPECT_EQ(list->itemText(1), "English");
  // Inside the last panel, beside its text, and no higher than the panel.
  const QRect inPanel(list->mapTo(web, QPoint(0, 0)), list->size());
  EXPECT_TRUE(web->contentsRect().contains(inPanel)) << inPanel.height();
  EXPECT_LT(web->fontMetrics().horizontalAdvance(web->text()), inPanel.x());
}

// Everything shown with text is at least as large as it wishes, on every
// page and every sub-page, in English.
TEST(LanguageSwitch, EveryEnglishTextFitsTheFixedWindow) {
  Bilingual f;
  language::UseLanguage(language::Language::English);
  f.window->show();
  auto* pages = f.Find<QTabWidget>("PageOsd");
  auto* blockPages = f.Find<QTabWidget>("PageBlock");
  QStringList cut;
  QStringList untranslated;
  const auto walk = [&] {
    QCoreApplication::processEvents();
    for (QWidget* w : f.window->findChildren<QWidget*>()) {
      if (!w->isVisible()) continue;
      // The controls that show a text; the groups around them give them
      // what room they have.
      QString text;
      if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
      else if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
      else if (auto* list = qobject_cast<QComboBox*>(w)) text = list->currentText();
      else continue;
      if (w->objectName() == "ImageOsd") continue;  // a picture
      if (HasChinese(text)) {
        untranslated << w->objectName() + ": " + text;
        continue;
      }
      const QSize wish = w->sizeHint();
      if (w->width() < wish.width() || w->height() < wish.height())
        cut << QStringLiteral("%1 \"%2\" %3x%4 < %5x%6")
                   .arg(w->objectName(), text)
                   .arg(w->width()).arg(w->height()).arg(wish.width()).arg(wish.height());
    }
  };
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    walk();
  }
  pages->setCurrentIndex(0);
  for (int sub = 0; sub < blockPages->count(); ++sub) {
    blockPages->setTabVisible(sub, true);
    blockPages->setCurrentIndex(sub);
    walk();
  }
  cut.removeDuplicates();
  EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join('\n'));
  untranslated.removeDuplicates();
  EXPECT_TRUE(untranslated.isEmpty()) << qPrintable(untranslated.join('\n'));
}

}  // namespace

namespace {

// A success, a refused input and a port that will not open, on every page:
// the Chinese message exactly as ever, and the English one in English.
struct CommandCase {
  const char* button;
  std::function<void(Bilingual&)> prepare;
  const char* chinese;
};

const auto kNothing = [](Bilingual&) {};
const auto kPortFails = [](Bilingual& f) { f.link.refuseOpen = true; };

const char kPortFailed[] = "通信失败：请检查串口是否存在或被其他程序占用";

const CommandCase kCommands[] = {
    {"BtnBlockCmd", kNothing, "设置日期命令成功：请查看通信数据记录以获得更多信息"},
    // The block page refuses nothing it sends; a chip that does not answer.
    {"BtnBlockCmd", [](Bilingual& f) { f.link.onWrite = nullptr; }, "设置日期命令失败：接收响应失败"},
    {"BtnBlockCmd", kPortFails, kPortFailed},
    {"BtnStringCmd", [](Bilingual& f) { f.Type("EditString", "abc"); },
     "字符叠加命令成功：请查看通信数据记录以获得更多信息"},
    {"BtnStringCmd", kNothing, "字符叠加命令失败：待叠加字符串不能为空"},
    {"BtnStringCmd", [](Bilingual& f) { f.Type("EditString", "abc"); kPortFails(f); }, kPortFailed},
    {"BtnCircleCmd", kNothing, "圆形叠加命令成功：请查看通信数据记录以获得更多信息"},
    {"BtnCircleCmd", [](Bilingual& f) { f.Type("EditCircleLeft", "x"); }, "圆形叠加命令失败：请输入合法的坐标或半径"},
    {"BtnCircleCmd", kPortFails, kPortFailed},
    {"BtnLineCmd", kNothing, "直线绘制命令成功：请查看通信数据记录以获得更多信息"},
    {"BtnLineCmd", [](Bilingual& f) { f.Type("EditLineLeft", "x"); }, "直线绘制命令失败：请输入合法的坐标和长度数值"},
    {"BtnLineCmd", kPortFails, kPortFailed},
    {"BtnAdCmd", kNothing, "广告条叠加命令成功：请查看通信数据记录以获得更多信息"},
    {"BtnAdCmd", [](Bilingual& f) { f.Type("EditAdLeft", "x"); }, "广告条叠加命令失败：请输入合法的坐标数值"},
    {"BtnAdCmd", kPortFails, kPortFailed},
};

TEST(LanguageSwitch, CommandMessagesInChineseExactlyAndInEnglish) {
  for (const CommandCase& c : kCommands) {
    QString chinese;
    {
      Bilingual f;
      c.prepare(f);
      f.Click(c.button);
      chinese = f.Status();
      EXPECT_EQ(chinese, QString::fromUtf8(c.chinese)) << c.button;
    }
    Bilingual f;
    f.Switch(language::Language::English);
    c.prepare(f);
    f.Click(c.button);
    const QString english = f.Status();
    EXPECT_FALSE(HasChinese(english)) << c.button << ": " << qPrintable(english);
  }
}

}  // namespace
