#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace osd::language {

// The languages the programs speak. Their texts are written in Chinese in the
// code and translated into English by the translation built into them.
enum class Language { Chinese, English };

// "zh" or "en", in any case and also with a region ("zh_CN", "en-US"); no
// language for anything else.
std::optional<Language> LanguageNamed(const QString& name);
// "zh" or "en": what --lang, OSDBENCH_LANG and the window's setting hold.
QString NameOf(Language language);

// The environment variable that chooses the language.
inline constexpr char kEnvironmentVariable[] = "OSDBENCH_LANG";

// The language a program starts in: the one --lang names, else the one
// OSDBENCH_LANG names, else the one the window remembers, else Chinese. The
// system's locale never counts. A value that names no language is passed
// over; problem then says which one, for the program to print.
struct LanguageChoice {
  Language language = Language::Chinese;
  QString problem;
};
LanguageChoice ChooseLanguage(const std::optional<QString>& option, const QString& environment,
                              const QString& remembered = {});

// Takes every "--lang VALUE" and "--lang=VALUE" out of arguments (none after
// a "--", which ends the options) and gives the last value. error is set when
// --lang comes without a value or with one that names no language.
struct LanguageOption {
  std::optional<QString> value;
  QString error;
};
LanguageOption TakeLanguageOption(QStringList& arguments);

// What a program does first with its arguments: takes --lang out of them,
// chooses the language (see ChooseLanguage) and uses it. error is set when
// --lang is wrong (the program refuses to run); warning when OSDBENCH_LANG
// names no language (the program says so and goes on).
struct Start {
  QString error;
  QString warning;
};
Start StartInLanguage(QStringList& arguments, const QString& remembered = {});

// From now on every text of the programs, and Qt's own (dialog buttons, the
// file dialog), is shown in language. Called on the main thread only, with
// the application object made; translating from any thread is safe.
void UseLanguage(Language language);
Language CurrentLanguage();

}  // namespace osd::language
