// Handlers that only change the window, and the wiring of their events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "WindowFixture.h"
#include "app/GbkLimitValidator.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::app;

TEST(WindowEvents, SpacingScrollsShowTheirValueAtOnce) {
  WindowFixture f;
  // setValue emits valueChanged directly, so the labels can be read without running the event
  // loop.
  f.Find<QScrollBar>("ScrollStringColumn")->setValue(9);
  f.Find<QScrollBar>("ScrollStringRow")->setValue(15);
  EXPECT_EQ(f.Find<QLabel>("LabelStringColumn")->text(), QStringLiteral("9"));
  EXPECT_EQ(f.Find<QLabel>("LabelStringRow")->text(), QStringLiteral("15"));
}

// The two presets are opposites. Each has to untick the other's pair as well as tick its own, so
// all four boxes are checked after each click.
TEST(WindowEvents, AreaPresetsSetChecksAndCorners) {
  WindowFixture f;
  f.Find<QPushButton>("BtnFillSet")->click();
  EXPECT_FALSE(f.Find<QCheckBox>("CheckClearFront")->isChecked());
  EXPECT_FALSE(f.Find<QCheckBox>("CheckClearBack")->isChecked());
  EXPECT_TRUE(f.Find<QCheckBox>("CheckFillFront")->isChecked());
  EXPECT_TRUE(f.Find<QCheckBox>("CheckFillBack")->isChecked());
  f.Find<QPushButton>("BtnClearSet")->click();
  EXPECT_TRUE(f.Find<QCheckBox>("CheckClearFront")->isChecked());
  EXPECT_TRUE(f.Find<QCheckBox>("CheckClearBack")->isChecked());
  EXPECT_FALSE(f.Find<QCheckBox>("CheckFillFront")->isChecked());
  EXPECT_FALSE(f.Find<QCheckBox>("CheckFillBack")->isChecked());

  // Fills the corners with 7 first, so the zeros expected below cannot be left over from the
  // start.
  for (QLineEdit* edit : {f.Find<QLineEdit>("EditClearLeft"), f.Find<QLineEdit>("EditClearTop"),
                          f.Find<QLineEdit>("EditClearRight"), f.Find<QLineEdit>("EditClearBottom")})
    edit->setText(QStringLiteral("7"));
  f.Find<QPushButton>("BtnScreenSet")->click();
  EXPECT_EQ(f.Find<QLineEdit>("EditClearLeft")->text(), QStringLiteral("0"));
  EXPECT_EQ(f.Find<QLineEdit>("EditClearTop")->text(), QStringLiteral("0"));
  EXPECT_EQ(f.Find<QLineEdit>("EditClearRight")->text(), QStringLiteral("575"));
  EXPECT_EQ(f.Find<QLineEdit>("EditClearBottom")->text(), QStringLiteral("511"));
}

namespace {
// Goes straight to the given widget, so the window need not be shown and no child under the point
// gets the event instead.
void SendMouse(QWidget* w, QEvent::Type type) {
  QMouseEvent event(type, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w, &event);
}
}  // namespace

TEST(WindowEvents, DoubleClicksOnThePanelShowAndHideTheLibraryTest) {
  WindowFixture f;
  SendMouse(f.Find<QFrame>("PanelUserLib"), QEvent::MouseButtonPress);
  SendMouse(f.Find<QFrame>("PanelUserLib"), QEvent::MouseButtonRelease);
  // Asks isHidden and not isVisible: the window is never shown here, so isVisible would be false
  // in either state. A plain press and release must leave the group hidden.
  EXPECT_TRUE(f.Find<QGroupBox>("GroupUserLib")->isHidden());
  SendMouse(f.Find<QFrame>("PanelUserLib"), QEvent::MouseButtonDblClick);
  EXPECT_FALSE(f.Find<QGroupBox>("GroupUserLib")->isHidden());
  SendMouse(f.Find<QFrame>("PanelUserLib"), QEvent::MouseButtonDblClick);
  EXPECT_TRUE(f.Find<QGroupBox>("GroupUserLib")->isHidden());
}

TEST(EditLimits, CountGbkBytesAndRefuseWhatGbkCannotEncode) {
  // Four bytes, not four characters. A Chinese character takes two bytes in GBK, so two of them
  // just fit, and one letter more makes five.
  GbkLimitValidator limit(4);
  struct Case {
    const char* text;
    QValidator::State state;
  };
  // The text with the emoji is refused for its content, because GBK has no code for that
  // character. Text over the limit is Invalid rather than Intermediate, which makes a line edit
  // reject the keystroke.
  for (const Case& c : {Case{"abcd", QValidator::Acceptable}, Case{"abcde", QValidator::Invalid},
                        Case{"中文", QValidator::Acceptable}, Case{"中文a", QValidator::Invalid},
                        Case{"a😀", QValidator::Invalid}, Case{"", QValidator::Acceptable}}) {
    QString text = QString::fromUtf8(c.text);
    // validate takes both arguments by non-const reference, so each needs a variable of its own.
    int pos = 0;
    EXPECT_EQ(limit.validate(text, pos), c.state) << c.text;
  }
  QString emoji = QString::fromUtf8("😀");
  int pos = 0;
  // Even with a limit of -1, a character GBK cannot encode is refused.
  EXPECT_EQ(GbkLimitValidator(-1).validate(emoji, pos), QValidator::Invalid);
}

TEST(EditLimits, TypingStopsAtTheLimit) {
  WindowFixture f;
  QLineEdit* edit = f.Find<QLineEdit>("EditSwitchLowString");  // 20 bytes
  edit->clear();
  // Chinese arrives from the input method, one committed character at a time.
  for (QChar c : QString::fromUtf8("一二三四五六七八九十ab")) {
    // A new event for each character, so each commit is judged against the text already there. Ten
    // characters fill the 20 bytes, and the a and b after them find no room.
    QInputMethodEvent typed;
    typed.setCommitString(QString(c));
    QCoreApplication::sendEvent(edit, &typed);
  }
  EXPECT_EQ(edit->text(), QString::fromUtf8("一二三四五六七八九十"));
  edit->setText(QStringLiteral("abc"));
  // Three letters are there already, so 17 more fit, d to t, and the rest are dropped one by one.
  QTest::keyClicks(edit, QStringLiteral("defghijklmnopqrstuvwxyz"));
  EXPECT_EQ(edit->text(), QStringLiteral("abcdefghijklmnopqrst"));
}

TEST(WindowEvents, EnterRunsTheSearchUnlessAControlTakesIt) {
  WindowFixture f;
  QSignalSpy searches(f.Find<QPushButton>("BtnSearchCmd"), &QPushButton::clicked);
  // Neither a line edit nor a combo box keeps the key for itself, so it goes on to the window.
  // Return and the keypad's Enter have to do the same.
  QTest::keyClick(f.Find<QLineEdit>("EditStringLeft"), Qt::Key_Return);
  QTest::keyClick(f.Find<QComboBox>("UartBaud"), Qt::Key_Enter);
  EXPECT_EQ(searches.count(), 2);
  // The record is typed into like any text; Enter there is a new line.
  QTest::keyClick(f.Find<QPlainTextEdit>("MemoProtocol"), Qt::Key_Return);
  // Still 2: the text box used the key itself, so the search did not run a third time.
  EXPECT_EQ(searches.count(), 2);
}

TEST(WindowEvents, EnterOnAFocusedButtonClicksThatButton) {
  WindowFixture f;
  // Keyboard focus needs a shown, active window; without one setFocus would not make this the
  // focused button.
  f.window->show();
  QApplication::setActiveWindow(f.window.get());
  QSignalSpy searches(f.Find<QPushButton>("BtnSearchCmd"), &QPushButton::clicked);
  QSignalSpy presets(f.Find<QPushButton>("BtnConfigNtsc"), &QPushButton::clicked);
  f.Find<QPushButton>("BtnConfigNtsc")->setFocus();
  QTest::keyClick(f.Find<QPushButton>("BtnConfigNtsc"), Qt::Key_Return);
  EXPECT_EQ(presets.count(), 1);
  // The focused button takes the key alone. If the search ran too, one key press would start two
  // actions.
  EXPECT_EQ(searches.count(), 0);
  // Shows that the click reached the preset's handler, not only that the signal was emitted.
  EXPECT_EQ(f.Find<QLineEdit>("EditRowOffsetEx")->text(), QStringLiteral("1"));
}

TEST(WindowEvents, ACloseWaitsWhileALongActionRuns) {
  WindowFixture f;
  f.window->show();
  // A disabled central widget is the sign of a running action that the close looks at, so no real
  // download is needed.
  f.window->centralWidget()->setEnabled(false);  // as during a font library download
  // close returns false when the window refuses the close event, and the window then has to stay
  // visible.
  EXPECT_FALSE(f.window->close());
  EXPECT_TRUE(f.window->isVisible());
  f.window->centralWidget()->setEnabled(true);
  // The refusal lasts only as long as the widget is disabled; the same call now succeeds.
  EXPECT_TRUE(f.window->close());
}
