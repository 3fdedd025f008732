// How a program comes to its language: --lang, then OSDBENCH_LANG, then the
// window's remembered choice, then Chinese; never the system's locale.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>

#include "language/Language.h"

using namespace osd::language;

namespace {

// A name counts by its two-letter code alone: blanks around it, letter case and a region after an
// underscore or hyphen make no difference. The code has to end there, so "enx" and "english" name
// nothing although they begin with "en".
TEST(Language, NamesAreZhOrEnWithAnyRegionOrCase) {
  const struct {
    const char* name;
    // nullopt means the name must be refused here; falling back to Chinese is ChooseLanguage's
    // part.
    std::optional<Language> language;
  } cases[] = {
      {"zh", Language::Chinese}, {"ZH", Language::Chinese}, {"zh_CN", Language::Chinese},
      {"zh_CN.UTF-8", Language::Chinese}, {"en", Language::English}, {"en-US", Language::English},
      {" en ", Language::English}, {"", std::nullopt}, {"de", std::nullopt}, {"english", std::nullopt},
      {"enx", std::nullopt}, {"C", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageNamed(QString::fromUtf8(c.name)), c.language) << c.name;
}

TEST(Language, OptionBeforeEnvironmentBeforeRememberedBeforeChinese) {
  const struct {
    // nullopt stands for no --lang given. The environment and the remembered choice have no such
    // state: for them an empty text means not set.
    std::optional<QString> option;
    const char* environment;
    const char* remembered;
    Language language;
    // True when the choice must carry a problem text. A set but unknown environment value earns
    // one, while the remembered "xx" falls through to Chinese in silence.
    bool problem;
  } cases[] = {
      {QStringLiteral("en"), "zh", "zh", Language::English, false},
      {std::nullopt, "en", "zh", Language::English, false},
      {std::nullopt, "", "en", Language::English, false},
      {std::nullopt, "", "", Language::Chinese, false},
      {std::nullopt, "", "xx", Language::Chinese, false},
      // A wrong environment value is passed over, and said.
      {std::nullopt, "fr", "en", Language::English, true},
      {std::nullopt, "fr", "", Language::Chinese, true},
  };
  for (const auto& c : cases) {
    const LanguageChoice choice =
        ChooseLanguage(c.option, QString::fromUtf8(c.environment), QString::fromUtf8(c.remembered));
    EXPECT_EQ(choice.language, c.language) << c.environment << " " << c.remembered;
    EXPECT_EQ(!choice.problem.isEmpty(), c.problem) << qPrintable(choice.problem);
  }
}

TEST(Language, LangOptionIsTakenOutOfTheArguments) {
  const struct {
    QStringList arguments;
    QStringList left;
    // The last --lang wins. An unknown name is still handed back beside the error, as "fr" is,
    // whereas a --lang with nothing after it gives the error alone.
    std::optional<QString> value;
    bool error;
  } cases[] = {
      {{"--lang", "en", "search"}, {"search"}, "en", false},
      {{"--port", "COM2", "--lang=zh", "search"}, {"--port", "COM2", "search"}, "zh", false},
      {{"--lang", "zh", "--lang", "en"}, {}, "en", false},
      {{"search"}, {"search"}, std::nullopt, false},
      // After "--" every argument is a value, even one named --lang.
      {{"send", "--", "--lang", "en"}, {"send", "--", "--lang", "en"}, std::nullopt, false},
      {{"search", "--lang"}, {"search"}, std::nullopt, true},
      {{"--lang", "fr", "search"}, {"search"}, "fr", true},
  };
  for (const auto& c : cases) {
    // The call edits the list it is given, so it gets a copy and the row stays whole for the
    // failure messages.
    QStringList arguments = c.arguments;
    const LanguageOption taken = TakeLanguageOption(arguments);
    EXPECT_EQ(arguments, c.left) << qPrintable(c.arguments.join(' '));
    EXPECT_EQ(taken.value, c.value) << qPrintable(c.arguments.join(' '));
    EXPECT_EQ(!taken.error.isEmpty(), c.error) << qPrintable(c.arguments.join(' '));
  }
}

TEST(Language, EnglishTranslatesAndChineseShowsTheSourceTextsAsWritten) {
  // What the window's record starts with, in its own class's context.
  const char* heading = "【通信数据记录】";
  QLocale::setDefault(QLocale(QLocale::English));  // the locale never counts
  UseLanguage(Language::English);
  EXPECT_EQ(CurrentLanguage(), Language::English);
  EXPECT_EQ(QCoreApplication::translate("osd::app::ProtocolRecord", heading), "[Communication record]");
  UseLanguage(Language::Chinese);
  EXPECT_EQ(CurrentLanguage(), Language::Chinese);
  EXPECT_EQ(QCoreApplication::translate("osd::app::ProtocolRecord", heading), QString::fromUtf8(heading));
  // Qt's own texts (dialog buttons) follow: Chinese from Qt's translation.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
  // Going back to English must also take Qt's Chinese translation away: a translator left
  // installed would still answer for "Cancel" below.
  UseLanguage(Language::English);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  // Language and default locale belong to the whole process, so they are left at Chinese and the C
  // locale for tests that run later.
  UseLanguage(Language::Chinese);
  QLocale::setDefault(QLocale::c());
}

}  // namespace
