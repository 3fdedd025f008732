#include "sim/CommandLine.h"

#include <QCommandLineParser>

namespace osd::sim {

namespace {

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
  if (!ReadInteger(text, 1, 1 << 30, value)) return false;
  number = static_cast<int>(value);
  return true;
}

}  // namespace

bool ParseCommandLine(const QStringList& arguments, SimulatorOptions& options, QString& error, bool& helpRequested) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Simulates the overlay chip on a pseudo-terminal and prints its device path.\n"
      "Faults take a command number K (from 1, probes not counted) or \"all\"."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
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
  const QCommandLineOption hangUp(QStringLiteral("hang-up-after"),
                                  QStringLiteral("Close the pseudo-terminal once command K is answered."),
                                  QStringLiteral("K"));
  parser.addOptions({help, rate, capacity, link, dir, snapshot, lineTiming, eraseScale, record, slowMs, refuseWrite, hangUp});
  std::vector<QCommandLineOption> faultOptions;
  for (const FaultOption& f : kFaultOptions) {
    faultOptions.emplace_back(QString::fromLatin1(f.name), QString::fromLatin1(f.help), QStringLiteral("K"));
    parser.addOption(faultOptions.back());
  }

  helpRequested = false;
  if (!parser.parse(arguments)) {
    error = parser.errorText();
    return false;
  }
  if (parser.isSet(help)) {
    helpRequested = true;
    error = parser.helpText();
    return false;
  }
  if (!parser.positionalArguments().isEmpty()) {
    error = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first());
    return false;
  }

  qint64 value = 0;
  if (!ReadInteger(parser.value(rate), 50, 4000000, value)) {
    error = QStringLiteral("--rate needs a line rate in bits per second, not \"%1\"").arg(parser.value(rate));
    return false;
  }
  options.chip.probeRate = static_cast<int>(value);
  if (!ReadInteger(parser.value(capacity), 0, 7, value)) {
    error = QStringLiteral("--capacity needs a code from 0 to 7, not \"%1\"").arg(parser.value(capacity));
    return false;
  }
  options.chip.capacityCode = static_cast<int>(value);
  bool ok = false;
  options.chip.eraseScale = parser.value(eraseScale).toDouble(&ok);
  if (!ok || options.chip.eraseScale <= 0) {
    error = QStringLiteral("--erase-scale needs a factor above 0, not \"%1\"").arg(parser.value(eraseScale));
    return false;
  }
  if (!ReadInteger(parser.value(slowMs), 0, 600000, value)) {
    error = QStringLiteral("--slow-ms needs milliseconds, not \"%1\"").arg(parser.value(slowMs));
    return false;
  }
  options.slowAnswerMs = static_cast<int>(value);
  options.lineTiming = parser.isSet(lineTiming);
  options.linkName = parser.value(link);
  options.linkFolder = parser.value(dir);
  options.snapshotPath = parser.value(snapshot);
  options.recordPath = parser.value(record);

  for (size_t i = 0; i < faultOptions.size(); ++i) {
    if (!parser.isSet(faultOptions[i])) continue;
    if (!ReadCommandNumber(parser.value(faultOptions[i]), options.faults.*kFaultOptions[i].field)) {
      error = QStringLiteral("--%1 needs a command number from 1 or \"all\"").arg(QString::fromLatin1(kFaultOptions[i].name));
      return false;
    }
  }
  if (parser.isSet(refuseWrite)) {
    if (!ReadInteger(parser.value(refuseWrite), 0, 0xFFFFFF, value)) {
      error = QStringLiteral("--refuse-write needs a memory address, not \"%1\"").arg(parser.value(refuseWrite));
      return false;
    }
    options.faults.refuseWriteAt = value;
  }
  if (parser.isSet(hangUp)) {
    if (!ReadInteger(parser.value(hangUp), 1, 1 << 30, value)) {
      error = QStringLiteral("--hang-up-after needs a command number from 1");
      return false;
    }
    options.faults.hangUpAfter = static_cast<int>(value);
  }
  return true;
}

}  // namespace osd::sim
