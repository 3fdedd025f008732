// Handlers that only change the window, and the wiring of their events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QTest>

#include "FormFixture.h"
#include "app/GbkLimitValidator.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::app;

TEST(WindowEvents, SpacingScrollsShowTheirValueAtOnce) {
  FormFixture f;
  f.form->ScrollStringColumn->setValue(9);
  f.form->ScrollStringRow->setValue(15);
  EXPECT_EQ(f.form->LabelStringColumn->text(), QStringLiteral("9"));
  EXPECT_EQ(f.form->LabelStringRow->text(), QStringLiteral("15"));
}

TEST(WindowEvents, AreaPresetsSetChecksAndCorners) {
  FormFixture f;
  f.form->BtnFillSet->click();
  EXPECT_FALSE(f.form->CheckClearFront->isChecked());
  EXPECT_FALSE(f.form->CheckClearBack->isChecked());
  EXPECT_TRUE(f.form->CheckFillFront->isChecked());
  EXPECT_TRUE(f.form->CheckFillBack->isChecked());
  f.form->BtnClearSet->click();
  EXPECT_TRUE(f.form->CheckClearFront->isChecked());
  EXPECT_TRUE(f.form->CheckClearBack->isChecked());
  EXPECT_FALSE(f.form->CheckFillFront->isChecked());
  EXPECT_FALSE(f.form->CheckFillBack->isChecked());

  for (QLineEdit* edit : {f.form->EditClearLeft, f.form->EditClearTop, f.form->EditClearRight,
                          f.form->EditClearBottom})
    edit->setText(QStringLiteral("7"));
  f.form->BtnScreenSet->click();
  EXPECT_EQ(f.form->EditClearLeft->text(), QStringLiteral("0"));
  EXPECT_EQ(f.form->EditClearTop->text(), QStringLiteral("0"));
  EXPECT_EQ(f.form->EditClearRight->text(), QStringLiteral("575"));
  EXPECT_EQ(f.form->EditClearBottom->text(), QStringLiteral("511"));
}

namespace {
void SendMouse(QWidget* w, QEvent::Type type) {
  QMouseEvent event(type, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(w, &event);
}
}  // namespace

TEST(WindowEvents, DoubleClicksOnThePanelShowAndHideTheLibraryTest) {
  FormFixture f;
  SendMouse(f.form->PanelUserLib, QEvent::MouseButtonPress);
  SendMouse(f.form->PanelUserLib, QEvent::MouseButtonRelease);
  EXPECT_TRUE(f.form->GroupUserLib->isHidden());
  SendMouse(f.form->PanelUserLib, QEvent::MouseButtonDblClick);
  EXPECT_FALSE(f.form->GroupUserLib->isHidden());
  SendMouse(f.form->PanelUserLib, QEvent::MouseButtonDblClick);
  EXPECT_TRUE(f.form->GroupUserLib->isHidden());
}

TEST(EditLimits, CountGbkBytesAndRefuseWhatGbkCannotEncode) {
  GbkLimitValidator limit(4);
  struct Case {
    const char* text;
    QValidator::State state;
  };
  for (const Case& c : {Case{"abcd", QValidator::Acceptable}, Case{"abcde", QValidator::Invalid},
                        Case{"中文", QValidator::Acceptable}, Case{"中文a", QValidator::Invalid},
                        Case{"a😀", QValidator::Invalid}, Case{"", QValidator::Acceptable}}) {
    QString text = QString::fromUtf8(c.text);
    int pos = 0;
    EXPECT_EQ(limit.validate(text, pos), c.state) << c.text;
  }
  QString emoji = QString::fromUtf8("😀");
  int pos = 0;
  EXPECT_EQ(GbkLimitValidator(-1).validate(emoji, pos), QValidator::Invalid);
}

TEST(EditLimits, TypingStopsAtTheLimit) {
  FormFixture f;
  QLineEdit* edit = f.form->EditSwitchLowString;  // 20 bytes
  edit->clear();
  // Chinese arrives from the input method, one committed character at a time.
  for (QChar c : QString::fromUtf8("一二三四五六七八九十ab")) {
    QInputMethodEvent typed;
    typed.setCommitString(QString(c));
    QCoreApplication::sendEvent(edit, &typed);
  }
  EXPECT_EQ(edit->text(), QString::fromUtf8("一二三四五六七八九十"));
  edit->setText(QStringLiteral("abc"));
  QTest::keyClicks(edit, QStringLiteral("defghijklmnopqrstuvwxyz"));
  EXPECT_EQ(edit->text(), QStringLiteral("abcdefghijklmnopqrst"));
}

TEST(WindowEvents, EnterRunsTheSearchUnlessAControlTakesIt) {
  FormFixture f;
  QSignalSpy searches(f.form->BtnSearchCmd, &QPushButton::clicked);
  QTest::keyClick(f.form->EditStringLeft, Qt::Key_Return);
  QTest::keyClick(f.form->UartBaud, Qt::Key_Enter);
  EXPECT_EQ(searches.count(), 2);
  // The record is typed into like any text; Enter there is a new line.
  QTest::keyClick(f.form->MemoProtocol, Qt::Key_Return);
  EXPECT_EQ(searches.count(), 2);
}

TEST(WindowEvents, EnterOnAFocusedButtonClicksThatButton) {
  FormFixture f;
  f.form->show();
  QApplication::setActiveWindow(f.form.get());
  QSignalSpy searches(f.form->BtnSearchCmd, &QPushButton::clicked);
  QSignalSpy presets(f.form->BtnConfigNtsc, &QPushButton::clicked);
  f.form->BtnConfigNtsc->setFocus();
  QTest::keyClick(f.form->BtnConfigNtsc, Qt::Key_Return);
  EXPECT_EQ(presets.count(), 1);
  EXPECT_EQ(searches.count(), 0);
  EXPECT_EQ(f.form->EditRowOffsetEx->text(), QStringLiteral("1"));
}

TEST(WindowEvents, ACloseWaitsWhileALongActionRuns) {
  FormFixture f;
  f.form->show();
  f.form->setEnabled(false);  // as during a font library download
  EXPECT_FALSE(f.form->close());
  EXPECT_TRUE(f.form->isVisible());
  f.form->setEnabled(true);
  EXPECT_TRUE(f.form->close());
}
