// osdctl --lang en (or OSDBENCH_LANG=en) says the same things in English and
// ends with the same exit statuses; Chinese is what it always printed.
#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "ChipOnCom1.h"
#include "HanText.h"
#include "Osdctl.h"
#include "sim/SimulatorHost.h"

using namespace osd::sim;

namespace {

// Removes OSDBENCH_LANG from the inherited environment first, so the language set in the tester's
// own shell cannot change a result. An empty environmentLanguage leaves the variable unset.
Ran OsdctlWith(const QStringList& arguments, const QString& folder, const QString& environmentLanguage = {}) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("OSDBENCH_LANG"));
  if (!environmentLanguage.isEmpty()) environment.insert(QStringLiteral("OSDBENCH_LANG"), environmentLanguage);
  process.setProcessEnvironment(environment);
  Start(process, arguments, folder);
  return Finished(process);
}

// Runs each case four times: in the default Chinese, in English by option, in English by
// environment, and in Chinese by option against an English environment. The cases cover the
// statuses 0, 1 and 2.
TEST(OsdctlLanguage, EnglishKeepsEveryExitStatus) {
  QTemporaryDir folder;
  SimulatorHost chip(Chip(folder));
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  const QStringList onChip{"--port", "COM1", "--baud", kRateText};
  const struct {
    const char* name;
    QStringList arguments;
    int status;
  } cases[] = {
      {"success", onChip + QStringList{"string", "abc"}, 0},
      {"refused input", onChip + QStringList{"string", ""}, 2},
      {"port failure", {"--port", "COM9", "--baud", kRateText, "string", "abc"}, 1},
      {"usage error", {"no-such-command"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Ran chinese = OsdctlWith(c.arguments, folder.path());
    EXPECT_EQ(chinese.status, c.status) << qPrintable(chinese.err);
    // The option stands before the command here, and in the second pair the environment alone
    // chooses the language.
    for (const auto& [arguments, environment] :
         {std::pair{QStringList{"--lang", "en"} + c.arguments, QString()}, std::pair{c.arguments, QString("en")}}) {
      const Ran english = OsdctlWith(arguments, folder.path(), environment);
      EXPECT_EQ(english.status, c.status) << qPrintable(english.err);
      // Both streams are searched together, since a success speaks on one and a failure on the
      // other.
      const QString said = english.out + english.err;
      EXPECT_FALSE(HasChinese(said)) << qPrintable(said);
    }
    // --lang zh is Chinese, whatever the environment says.
    const Ran forced = OsdctlWith(QStringList{"--lang", "zh"} + c.arguments, folder.path(), "en");
    EXPECT_EQ(forced.status, c.status);
    EXPECT_EQ(forced.err, chinese.err);
  }
}

TEST(OsdctlLanguage, AWrongLanguageIsAUsageError) {
  // One unknown language and one option without its value; both must be refused before the command
  // prints anything.
  for (const QStringList& arguments : {QStringList{"--lang", "fr", "ports"}, QStringList{"ports", "--lang"}}) {
    const Ran ran = OsdctlWith(arguments, {});
    EXPECT_EQ(ran.status, 2);
    EXPECT_TRUE(ran.err.startsWith("osdctl: --lang")) << qPrintable(ran.err);
    EXPECT_EQ(ran.out, "");
  }
  // A wrong OSDBENCH_LANG is said and passed over.
  const Ran ran = OsdctlWith({"--version"}, {}, "fr");
  // Unlike a wrong --lang, which ends the run with 2, a wrong variable leaves the command to run
  // and succeed.
  EXPECT_EQ(ran.status, 0);
  EXPECT_TRUE(ran.err.contains("OSDBENCH_LANG")) << qPrintable(ran.err);
}

}  // namespace
