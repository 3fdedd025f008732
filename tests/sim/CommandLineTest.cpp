/*
 * Checks how an argument list becomes simulator options, and how environment variables decide
 * whether a window can be shown. Both are handed in as plain values, so the real command line and
 * environment play no part. Most tests go through a helper that keeps only run or not run; help
 * and version texts come back in the string that otherwise carries the error, so their test calls
 * the parser directly.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "sim/CommandLine.h"

using namespace osd::sim;

namespace {

// Puts the program name in front, because the parser expects a full argument list. Parsed::Run
// alone gives true; a refusal and a request to print both come back as false.
bool Parse(const QStringList& arguments, SimulatorOptions& options, QString& error) {
  return ParseCommandLine(QStringList{QStringLiteral("osdsim")} + arguments, options, error) == Parsed::Run;
}

TEST(CommandLineTest, EveryOptionReachesTheHost) {
  SimulatorOptions o;
  QString error;
  ASSERT_TRUE(Parse({"--rate", "345600", "--capacity", "7", "--link", "COM3", "--dir", "/tmp", "--snapshot", "s.png",
                     "--window", "--line-timing", "--erase-scale", "2.5", "--record", "r.txt", "--no-answer", "3", "--bad-checksum",
                     "4", "--wrong-code", "5", "--long-answer", "6", "--noise", "all", "--slow-answer", "8", "--slow-ms",
                     "2000", "--refuse-write", "0x1FE080", "--hang-up-after", "9"},
                    o, error))
      << error.toStdString();
  EXPECT_EQ(o.chip.probeRate, 345600);
  EXPECT_EQ(o.chip.capacityCode, 7);
  EXPECT_EQ(o.chip.eraseScale, 2.5);
  EXPECT_TRUE(o.lineTiming);
  EXPECT_EQ(o.linkName, "COM3");
  EXPECT_EQ(o.linkFolder, "/tmp");
  EXPECT_EQ(o.snapshotPath, "s.png");
  EXPECT_TRUE(o.window);
  EXPECT_EQ(o.recordPath, "r.txt");
  EXPECT_EQ(o.slowAnswerMs, 2000);
  const Faults& f = o.faults;
  // The numbers all differ, so two options that swap fields show up here; "all" for --noise
  // arrives as Faults::kEvery.
  EXPECT_EQ(std::vector<int>({f.silentAt, f.badChecksumAt, f.wrongCodeAt, f.longAnswerAt, f.noiseAt, f.slowAt, f.hangUpAfter}),
            std::vector<int>({3, 4, 5, 6, Faults::kEvery, 8, 9}));
  EXPECT_EQ(f.refuseWriteAt, 0x1FE080);
}

TEST(CommandLineTest, DefaultsAreAQuietOneMegabyteChipAt9600) {
  SimulatorOptions o;
  QString error;
  ASSERT_TRUE(Parse({}, o, error));
  EXPECT_EQ(o.chip.probeRate, 9600);
  EXPECT_EQ(o.chip.capacityCode, 3);
  EXPECT_FALSE(o.lineTiming);
  EXPECT_FALSE(o.window);
  EXPECT_EQ(o.faults.silentAt, 0);
  // Unset is -1 here, since 0 is a usable address; silentAt can use 0 because --no-answer refuses
  // it.
  EXPECT_EQ(o.faults.refuseWriteAt, -1);
}

TEST(CommandLineTest, HelpAndVersionArePrintedInsteadOfRunning) {
  SimulatorOptions o;
  QString text;
  EXPECT_EQ(ParseCommandLine({"/usr/bin/osdsim", "--version"}, o, text), Parsed::Print);
  EXPECT_TRUE(QRegularExpression("^osdsim \\d+\\.\\d+\\.\\d+$").match(text).hasMatch()) << text.toStdString();
  EXPECT_EQ(ParseCommandLine({"/usr/bin/osdsim", "--rate", "19200", "--help"}, o, text), Parsed::Print);
  EXPECT_TRUE(text.startsWith("Usage: osdsim [options]\nSimulates the overlay chip")) << text.toStdString();
  EXPECT_TRUE(text.contains("--version")) << text.toStdString();
}

TEST(CommandLineTest, BadValuesAreRefusedWithAMessage) {
  // Values just past a limit as well as plain nonsense: capacity code 7 is accepted above, so 8
  // must fail, and "all" suits --noise but not --hang-up-after.
  const QStringList bad[] = {{"--rate", "fast"}, {"--rate", "0"},          {"--capacity", "8"},
                             {"--capacity", "-1"}, {"--erase-scale", "0"}, {"--no-answer", "0"},
                             {"--noise", "x"},     {"--refuse-write", "-5"}, {"--hang-up-after", "all"},
                             {"--unknown"},        {"extra"}};
  for (const QStringList& arguments : bad) {
    SimulatorOptions o;
    QString error;
    EXPECT_FALSE(Parse(arguments, o, error)) << arguments.join(' ').toStdString();
    EXPECT_FALSE(error.isEmpty()) << arguments.join(' ').toStdString();
  }
}

TEST(CommandLineTest, AWindowNeedsADisplayOrAChosenPlatform) {
  // A named platform needs its own variable: DISPLAY helps xcb but not wayland, and offscreen
  // needs neither.
  const struct {
    QStringList environment;
    bool shows;
  } cases[] = {
      {{}, false},
      {{"DISPLAY=:0"}, true},
      {{"WAYLAND_DISPLAY=wayland-0"}, true},
      {{"QT_QPA_PLATFORM=offscreen"}, true},
      {{"QT_QPA_PLATFORM=xcb"}, false},
      {{"QT_QPA_PLATFORM=xcb", "DISPLAY=:1"}, true},
      {{"QT_QPA_PLATFORM=wayland", "DISPLAY=:1"}, false},
      {{"DISPLAY="}, false},
  };
  for (const auto& c : cases) {
    QProcessEnvironment environment;
    // Splits at the first equals sign: "DISPLAY=:0" gives DISPLAY and ":0". "DISPLAY=" inserts an
    // empty value, which must count as no display.
    for (const QString& setting : c.environment) environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    const QString why = NoDisplayFor(environment);
    EXPECT_EQ(why.isEmpty(), c.shows) << c.environment.join(' ').toStdString();
    EXPECT_TRUE(c.shows || why.startsWith("--window needs a display")) << why.toStdString();
  }
}

}  // namespace
