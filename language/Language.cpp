/*
 * Picks the language of the programs' texts and swaps translators to match. StartInLanguage runs
 * the steps in order: TakeLanguageOption strips the arguments, ChooseLanguage weighs the sources
 * and UseLanguage installs the result. Each source is parsed by LanguageNamed, so all accept the
 * same spellings. The language and its translators sit in one static record that UseLanguage
 * changes and CurrentLanguage reads.
 */
#include "language/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace osd::language {

namespace {

const QString kOption = QStringLiteral("--lang");

// The translation of the programs' own texts, built into them.
const QString kEnglish = QStringLiteral(":/i18n/osdbench_en.qm");

// The translators installed now; they belong to the application object.
struct Installed {
  Language language = Language::Chinese;
  // QPointer turns null when the application object deletes its children, so Remove can't delete a
  // translator twice.
  QPointer<QTranslator> own;
  QPointer<QTranslator> qt;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

void Remove(QPointer<QTranslator>& translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator);
  delete translator;
}

// The file counts as loaded only if it was both read and installed; otherwise the translator is
// deleted and null is returned, which leaves the texts untranslated.
QTranslator* Loaded(const QString& file, const QString& folder = {}) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(file, folder) && QCoreApplication::installTranslator(translator)) return translator;
  delete translator;
  return nullptr;
}

QString NamesNoLanguage(const QString& where, const QString& value) {
  // Both arguments go in with one call, so a "%1" typed inside value is shown as it is.
  return QStringLiteral("%1 \"%2\" names no language: zh or en").arg(where, value);
}

}  // namespace

std::optional<Language> LanguageNamed(const QString& name) {
  // Locale spellings pass too: "en_US.UTF-8" captures "en", while "C", "english" and an empty
  // string don't match.
  static const QRegularExpression form(QStringLiteral("^(zh|en)([_-][a-z]+)?(\\.[-a-z0-9]+)?$"),
                                       QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = form.match(name.trimmed());
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ? Language::English
                                                                                    : Language::Chinese;
}

QString NameOf(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

LanguageChoice ChooseLanguage(const std::optional<QString>& option, const QString& environment,
                              const QString& remembered) {
  LanguageChoice choice;
  if (option) {
    if (const auto named = LanguageNamed(*option)) return {*named, {}};
    choice.problem = NamesNoLanguage(kOption, *option);
  }
  if (!environment.isEmpty()) {
    if (const auto named = LanguageNamed(environment)) return {*named, choice.problem};
    // A complaint about the option outranks one about the environment; an unusable remembered name
    // is dropped without any.
    if (choice.problem.isEmpty()) choice.problem = NamesNoLanguage(QLatin1String(kEnvironmentVariable), environment);
  }
  if (const auto named = LanguageNamed(remembered)) choice.language = *named;
  return choice;
}

LanguageOption TakeLanguageOption(QStringList& arguments) {
  LanguageOption taken;
  const QString withValue = kOption + QLatin1Char('=');
  // i moves on only past arguments that stay, since a removal brings the next one to i: "--lang zh
  // --lang=en x" leaves "x" and the value "en".
  for (qsizetype i = 0; i < arguments.size();) {
    const QString& argument = arguments.at(i);
    if (argument == QLatin1String("--")) break;
    if (argument.startsWith(withValue)) {
      taken.value = argument.mid(withValue.size());
      arguments.removeAt(i);
    } else if (argument == kOption) {
      if (i + 1 >= arguments.size()) {
        taken.error = QStringLiteral("--lang needs a value: zh or en");
        arguments.removeAt(i);
        return taken;
      }
      // Whatever follows is taken as the value, even another option or "--".
      taken.value = arguments.at(i + 1);
      arguments.remove(i, 2);
    } else {
      ++i;
    }
  }
  // Only the last value is checked, so a wrong one followed by a right one gives no error.
  if (taken.value && !LanguageNamed(*taken.value))
    taken.error = QStringLiteral("--lang takes zh or en, not \"%1\"").arg(*taken.value);
  return taken;
}

Start StartInLanguage(QStringList& arguments, const QString& remembered) {
  const LanguageOption option = TakeLanguageOption(arguments);
  // Returns before any translator is touched. Past this point the option is absent or valid, so
  // choice.problem can only concern the environment.
  if (!option.error.isEmpty()) return {option.error, {}};
  const LanguageChoice choice =
      ChooseLanguage(option.value, qEnvironmentVariable(kEnvironmentVariable), remembered);
  UseLanguage(choice.language);
  return {{}, choice.problem};
}

void UseLanguage(Language language) {
  Installed& installed = Current();
  Remove(installed.own);
  Remove(installed.qt);
  // Recorded whether or not a translator loads below, so CurrentLanguage gives the language asked
  // for.
  installed.language = language;
  if (language == Language::English) {
    installed.own = Loaded(kEnglish);
  } else {
    // The texts are Chinese as written; Qt's own need their translation,
    // when the system has it.
    installed.qt = Loaded(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  // Every window retranslates itself now, not an event later.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Language CurrentLanguage() { return Current().language; }

}  // namespace osd::language
