/*
 * Turns the argument list into SimulatorOptions in fixed stages: the parser splits the arguments,
 * help and version are answered, stray words are refused, and then each value is checked and
 * stored. The first bad value ends the run with a text that names its option. NoDisplayFor stands
 * apart and judges the environment's variables alone, without opening a display.
 */
#include "sim/CommandLine.h"

#include <QCommandLineParser>

namespace osd::sim {

namespace {

// Ties an option's name to the Faults member it sets, so one loop can declare these options and
// another can read them. A new fault of this kind needs only a row in the table.
struct FaultOption {
  const char* name;
  int Faults::*field;
  const char* help;
};

const FaultOption kFaultOptions[] = {
    {"no-answer", &Faults::silentAt, "No answer to command K."},
    {"bad-checksum", &Faults::badChecksumAt, "A wrong checksum in the answer to command K."},
    {"wrong-code", &Faults::wrongCodeAt, "The answer to command K echoes another code."},
    {"long-answer", &Faults::longAnswerAt, "A 7-byte answer to command K."},
    {"noise", &Faults::noiseAt, "Stray bytes before the answer to command K."},
    {"slow-answer", &Faults::slowAt, "The answer to command K comes after the tool stopped waiting."},
};

// Reads decimal unless the text starts with 0x in either case: "010" is 10 and "0x1F" is 31. Both
// bounds are included and empty text fails. `value` is overwritten even on failure, so callers
// look at the result first.
bool ReadInteger(const QString& text, qint64 min, qint64 max, qint64& value) {
  bool ok = false;
  value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toLongLong(&ok, 16)
                                                                     : text.toLongLong(&ok, 10);
  return ok && value >= min && value <= max;
}

// K counts the commands from 1; "all" hits every one.
bool ReadCommandNumber(const QString& text, int& number) {
  if (text == QLatin1String("all")) {
    number = Faults::kEvery;
    return true;
  }
  qint64 value = 0;
  // The upper bound keeps the cast to int below free of loss; 0 is refused, as no command has that
  // number.
  if (!ReadInteger(text, 1, 1 << 30, value)) return false;
  number = static_cast<int>(value);
  return true;
}

// helpText() would name the program after the running application, and
// there is none yet.
QString HelpText(const QCommandLineParser& parser) {
  const QString text = parser.helpText();
  // Cuts the first line the parser wrote and puts a fixed one in its place. The cut starts at the
  // newline itself, so the line break stays.
  return QStringLiteral("Usage: osdsim [options]") + text.mid(text.indexOf(QLatin1Char('\n')));
}

}  // namespace

// The fault fields are written only when their options are given, so `options` must come in with
// its defaults set. After a refusal it may be partly filled, as values are stored one by one while
// they are checked.
Parsed ParseCommandLine(const QStringList& arguments, SimulatorOptions& options, QString& text) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Simulates the overlay chip on a pseudo-terminal and prints its device path.\n"
      "Faults take a command number K (from 1, probes not counted) or \"all\"."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
  const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version."));
  // With a default here, value() gives text even when the option is absent, and that text goes
  // through the same check as a typed one. It therefore overrides whatever ChipConfig starts with,
  // so the two defaults have to be kept in step; the same goes for --capacity and --erase-scale.
  const QCommandLineOption rate(QStringLiteral("rate"), QStringLiteral("The line rate the chip answers at (9600)."),
                                QStringLiteral("RATE"), QStringLiteral("9600"));
  const QCommandLineOption capacity(QStringLiteral("capacity"),
                                    QStringLiteral("External memory code 0 (none) to 7 (16 MB) (3: 1 MB)."),
                                    QStringLiteral("CODE"), QStringLiteral("3"));
  const QCommandLineOption link(QStringLiteral("link"), QStringLiteral("Make a symlink COMn to the device."),
                                QStringLiteral("COMn"));
  const QCommandLineOption dir(QStringLiteral("dir"), QStringLiteral("Folder for the link (the working folder)."),
                               QStringLiteral("FOLDER"));
  const QCommandLineOption snapshot(QStringLiteral("snapshot"),
                                    QStringLiteral("Rewrite a PNG picture of the screen after every command."),
                                    QStringLiteral("FILE.png"));
  // An option declared without a value name is a plain switch: the parser refuses --window=1, and
  // only isSet is asked of it.
  const QCommandLineOption window(QStringLiteral("window"),
                                  QStringLiteral("Show the screen in a window as it changes (needs a display)."));
  const QCommandLineOption lineTiming(QStringLiteral("line-timing"),
                                      QStringLiteral("Answer after the bytes' time on the wire and the chip's work."));
  const QCommandLineOption eraseScale(QStringLiteral("erase-scale"),
                                      QStringLiteral("Divide the chip's erase times by this (10)."),
                                      QStringLiteral("FACTOR"), QStringLiteral("10"));
  const QCommandLineOption record(QStringLiteral("record"),
                                  QStringLiteral("Write every frame received as a hex line (all kept in memory)."),
                                  QStringLiteral("FILE"));
  const QCommandLineOption slowMs(QStringLiteral("slow-ms"), QStringLiteral("How late a slow answer comes (1600)."),
                                  QStringLiteral("MS"), QStringLiteral("1600"));
  const QCommandLineOption refuseWrite(QStringLiteral("refuse-write"),
                                       QStringLiteral("Refuse the memory write that covers address ADDR."),
                                       QStringLiteral("ADDR"));
  // Kept out of kFaultOptions because the options there also take "all", while this one takes a
  // number only.
  const QCommandLineOption hangUp(QStringLiteral("hang-up-after"),
                                  QStringLiteral("Close the pseudo-terminal once command K is answered."),
                                  QStringLiteral("K"));
  // Taken out of the arguments before they come here; listed for --help.
  const QCommandLineOption language(QStringLiteral("lang"),
                                    QStringLiteral("The language of the window, as osdbench's: zh (the default) or en."),
                                    QStringLiteral("zh|en"));
  parser.addOptions(
      {help, version, language, rate, capacity, link, dir, snapshot, window, lineTiming, eraseScale, record, slowMs, refuseWrite, hangUp});
  // Runs parallel to kFaultOptions: entry i here is the option of row i there, and the reading
  // loop below relies on that.
  std::vector<QCommandLineOption> faultOptions;
  for (const FaultOption& f : kFaultOptions) {
    faultOptions.emplace_back(QString::fromLatin1(f.name), QString::fromLatin1(f.help), QStringLiteral("K"));
    parser.addOption(faultOptions.back());
  }

  // parse() only reports an error, where process() would print it and end the program itself; this
  // way the caller decides what to do with the text.
  if (!parser.parse(arguments)) {
    text = parser.errorText();
    return Parsed::Refused;
  }
  // Asked before any value is checked, so --help works even beside a bad --rate. It wins over
  // --version, but an option the parser does not know has already been refused above.
  if (parser.isSet(help)) {
    text = HelpText(parser);
    return Parsed::Print;
  }
  if (parser.isSet(version)) {
    // OSD_VERSION has to be a string literal, since it is joined to the text at compile time.
    text = QStringLiteral("osdsim " OSD_VERSION);
    return Parsed::Print;
  }
  if (!parser.positionalArguments().isEmpty()) {
    text = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first());
    return Parsed::Refused;
  }

  // Shared by all the integer options, so each result is stored before the next read overwrites
  // it.
  qint64 value = 0;
  if (!ReadInteger(parser.value(rate), 50, 4000000, value)) {
    text = QStringLiteral("--rate needs a line rate in bits per second, not \"%1\"").arg(parser.value(rate));
    return Parsed::Refused;
  }
  options.chip.probeRate = static_cast<int>(value);
  if (!ReadInteger(parser.value(capacity), 0, 7, value)) {
    text = QStringLiteral("--capacity needs a code from 0 to 7, not \"%1\"").arg(parser.value(capacity));
    return Parsed::Refused;
  }
  options.chip.capacityCode = static_cast<int>(value);
  bool ok = false;
  options.chip.eraseScale = parser.value(eraseScale).toDouble(&ok);
  // The factor divides the erase times, so 0 and negative numbers are refused. Fractions pass: 0.5
  // makes an erase take twice as long.
  if (!ok || options.chip.eraseScale <= 0) {
    text = QStringLiteral("--erase-scale needs a factor above 0, not \"%1\"").arg(parser.value(eraseScale));
    return Parsed::Refused;
  }
  // 0 is allowed, and the upper bound is ten minutes.
  if (!ReadInteger(parser.value(slowMs), 0, 600000, value)) {
    text = QStringLiteral("--slow-ms needs milliseconds, not \"%1\"").arg(parser.value(slowMs));
    return Parsed::Refused;
  }
  options.slowAnswerMs = static_cast<int>(value);
  options.lineTiming = parser.isSet(lineTiming);
  // The texts declared without a default come out empty when their option is absent.
  options.linkName = parser.value(link);
  options.linkFolder = parser.value(dir);
  options.snapshotPath = parser.value(snapshot);
  options.window = parser.isSet(window);
  options.recordPath = parser.value(record);

  for (size_t i = 0; i < faultOptions.size(); ++i) {
    // Skipping an absent option leaves its fault at the value it came in with.
    if (!parser.isSet(faultOptions[i])) continue;
    // If an option is repeated, value() gives the last one.
    if (!ReadCommandNumber(parser.value(faultOptions[i]), options.faults.*kFaultOptions[i].field)) {
      text = QStringLiteral("--%1 needs a command number from 1 or \"all\"").arg(QString::fromLatin1(kFaultOptions[i].name));
      return Parsed::Refused;
    }
  }
  if (parser.isSet(refuseWrite)) {
    // 0xFFFFFF is the highest address that the three address bytes of a memory write can carry.
    // Hex is handy here: 0x1000 is stored as 4096.
    if (!ReadInteger(parser.value(refuseWrite), 0, 0xFFFFFF, value)) {
      text = QStringLiteral("--refuse-write needs a memory address, not \"%1\"").arg(parser.value(refuseWrite));
      return Parsed::Refused;
    }
    options.faults.refuseWriteAt = value;
  }
  if (parser.isSet(hangUp)) {
    if (!ReadInteger(parser.value(hangUp), 1, 1 << 30, value)) {
      text = QStringLiteral("--hang-up-after needs a command number from 1");
      return Parsed::Refused;
    }
    options.faults.hangUpAfter = static_cast<int>(value);
  }
  return Parsed::Run;
}

// With no platform chosen, either display variable is enough. A chosen one needs its own: with
// only DISPLAY set, "wayland" is turned down and "xcb" is fine.
QString NoDisplayFor(const QProcessEnvironment& environment) {
  const QString platform = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
  // A variable that is set but empty counts as missing.
  const auto missing = [&](const char* variable) { return environment.value(QString::fromLatin1(variable)).isEmpty(); };
  const bool x11 = !missing("DISPLAY"), wayland = !missing("WAYLAND_DISPLAY");
  if (platform.isEmpty() && !x11 && !wayland)
    return QStringLiteral("--window needs a display: neither DISPLAY nor WAYLAND_DISPLAY is set "
                          "(run without --window, or choose a platform with QT_QPA_PLATFORM)");
  // Matching the start also catches longer values, such as a platform name followed by its
  // parameters.
  if (platform.startsWith(QLatin1String("xcb")) && !x11)
    return QStringLiteral("--window needs a display: QT_QPA_PLATFORM is xcb but DISPLAY is not set");
  if (platform.startsWith(QLatin1String("wayland")) && !wayland)
    return QStringLiteral("--window needs a display: QT_QPA_PLATFORM is wayland but WAYLAND_DISPLAY is not set");
  return {};
}

}  // namespace osd::sim
