#include "osdctl/Arguments.h"

#include <functional>
#include <optional>
#include <vector>

#include "chip/DeviceSearch.h"
#include "link/Frame.h"
#include "link/PortIdentity.h"
#include "text/HexText.h"
#include "text/IntegerText.h"

namespace osd::osdctl {

namespace {

// Sets what an option or the command's arguments say; the error when they
// cannot be taken.
using Error = std::optional<QString>;
using Setter = std::function<Error(Invocation&, const QString& value)>;

struct Option {
  QString name;  // with its dashes
  bool takesValue = false;
  Setter set;
};

struct CommandSyntax {
  QString name;
  CommandKind kind;
  int minArguments = 0;
  int maxArguments = 0;
  std::function<Error(Invocation&, const QStringList&)> take;
  std::vector<Option> options;
};

constexpr int kLastCode = 0x0F;
constexpr int kMaxSpacing = 15;

// An integer in first..last, in the program's integer syntax.
std::optional<int> NumberIn(const QString& text, int first, int last) {
  const std::optional<int32_t> value = text::IntegerText(text);
  if (!value || *value < first || *value > last) return std::nullopt;
  return *value;
}

Error NotA(const QString& option, const QString& what, const QString& value) {
  return QStringLiteral("%1 takes %2, not \"%3\"").arg(option, what, value);
}

// An option whose value is a list item chosen by its code, first..last.
Option CodeOption(const QString& name, int last, std::function<void(Invocation&, int)> set) {
  return {name, true, [name, last, set](Invocation& inv, const QString& value) -> Error {
            const auto code = NumberIn(value, 0, last);
            if (!code) return NotA(name, QStringLiteral("a number from 0 to %1").arg(last), value);
            set(inv, *code);
            return std::nullopt;
          }};
}

// An option whose value is count texts separated by commas, e.g. "10,10".
Option ListOption(const QString& name, const QString& form, std::function<Error(Invocation&, const QStringList&)> set) {
  const int count = static_cast<int>(form.count(QLatin1Char(',')) + 1);
  return {name, true, [name, form, count, set](Invocation& inv, const QString& value) -> Error {
            const QStringList parts = value.split(QLatin1Char(','));
            if (parts.size() != count) return NotA(name, form, value);
            return set(inv, parts);
          }};
}

Option Flag(const QString& name, std::function<void(Invocation&)> set) {
  return {name, false, [set](Invocation& inv, const QString&) -> Error {
            set(inv);
            return std::nullopt;
          }};
}

// COM1..COM16, a path, or a name in /dev/serial/by-id (those start with the
// bus, "usb-..."; a device's own name, ttyUSB0, is not one of them).
Error SetPort(Invocation& inv, const QString& value) {
  if (chip::search::PortNames().contains(value) || value.startsWith(QLatin1Char('/'))) {
    inv.port = value;
    return std::nullopt;
  }
  const bool byIdName = !value.isEmpty() && !value.startsWith(QLatin1Char('.')) && !value.contains(QLatin1Char('/')) &&
                        !value.startsWith(QLatin1String("COM")) && !value.startsWith(QLatin1String("tty"));
  if (!byIdName)
    return NotA(QStringLiteral("--port"),
                QStringLiteral("COM1 to COM16, a device path or a name in ") + link::kSerialByIdFolder, value);
  inv.port = link::kSerialByIdFolder + QLatin1Char('/') + value;
  return std::nullopt;
}

Error SetRate(Invocation& inv, const QString& value) {
  const std::optional<int32_t> rate = text::IntegerText(value);
  const QStringList rates = chip::search::Rates();
  if (!rate || !rates.contains(QString::number(*rate)))
    return NotA(QStringLiteral("--baud"), QStringLiteral("one of ") + rates.join(QStringLiteral(", ")), value);
  inv.rate = *rate;
  return std::nullopt;
}

std::vector<Option> GlobalOptions() {
  return {{QStringLiteral("--port"), true, SetPort},
          {QStringLiteral("--baud"), true, SetRate},
          Flag(QStringLiteral("--record"), [](Invocation& inv) { inv.record = true; })};
}

// The bytes of blank-separated groups of hex digit pairs: "55AA 01".
std::optional<std::vector<uint8_t>> HexGroups(const QString& text) {
  std::vector<uint8_t> bytes;
  for (const QString& group : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const auto groupBytes = text::ParseHexBytes(group);
    if (!groupBytes) return std::nullopt;
    bytes.insert(bytes.end(), groupBytes->begin(), groupBytes->end());
  }
  return bytes;
}

Error TakeSend(Invocation& inv, const QStringList& arguments) {
  const auto code = NumberIn(arguments[0], 0, kLastCode);
  if (!code) return NotA(QStringLiteral("send"), QStringLiteral("a command code from 0 to 0x0F"), arguments[0]);
  inv.code = static_cast<uint8_t>(*code);
  // The pairs may come as one argument or as several.
  const QString hex = arguments.mid(1).join(QLatin1Char(' '));
  const auto payload = HexGroups(hex);
  if (!payload || payload->size() > size_t{link::frame::kMaxPayload})
    return NotA(QStringLiteral("send"), QStringLiteral("up to %1 bytes as pairs of hex digits").arg(link::frame::kMaxPayload),
                hex);
  inv.payload = *payload;
  return std::nullopt;
}

Error TakeFont(Invocation& inv, const QStringList& arguments) {
  if (arguments[0] == QLatin1String("external")) {
    inv.command = CommandKind::ExternalFont;
  } else if (arguments[0] == QLatin1String("internal")) {
    inv.command = CommandKind::InternalFont;
  } else {
    return NotA(QStringLiteral("font"), QStringLiteral("external or internal"), arguments[0]);
  }
  inv.file = arguments[1];
  return std::nullopt;
}

Error TakeNothing(Invocation&, const QStringList&) { return std::nullopt; }

Error TakeFile(Invocation& inv, const QStringList& arguments) {
  inv.file = arguments[0];
  return std::nullopt;
}

Option StringRect() {
  return ListOption(QStringLiteral("--rect"), QStringLiteral("L,T,R,B"), [](Invocation& inv, const QStringList& p) {
    auto& s = inv.string;
    s.left = p[0], s.top = p[1], s.right = p[2], s.bottom = p[3];
    return Error();
  });
}

Option Spacing() {
  return ListOption(QStringLiteral("--spacing"), QStringLiteral("ROW,COLUMN"),
                    [](Invocation& inv, const QStringList& p) -> Error {
                      const auto row = NumberIn(p[0], 0, kMaxSpacing);
                      const auto column = NumberIn(p[1], 0, kMaxSpacing);
                      if (!row || !column)
                        return NotA(QStringLiteral("--spacing"), QStringLiteral("two numbers from 0 to 15"), p.join(','));
                      inv.string.rowSpacing = *row;
                      inv.string.columnSpacing = *column;
                      return std::nullopt;
                    });
}

std::vector<Option> StringOptions() {
  return {StringRect(),
          CodeOption(QStringLiteral("--size"), 3, [](Invocation& i, int c) { i.string.attributes.magnification = c; }),
          CodeOption(QStringLiteral("--font"), 1, [](Invocation& i, int c) { i.string.attributes.fontMatrix = c; }),
          CodeOption(QStringLiteral("--color"), 7, [](Invocation& i, int c) { i.string.attributes.colorMode = c; }),
          Flag(QStringLiteral("--no-wrap"), [](Invocation& i) { i.string.attributes.autoWrap = false; }),
          Flag(QStringLiteral("--no-align"), [](Invocation& i) { i.string.attributes.autoAlign = false; }),
          Spacing()};
}

std::vector<Option> ClearOptions() {
  return {ListOption(QStringLiteral("--rect"), QStringLiteral("L,T,R,B"),
                     [](Invocation& inv, const QStringList& p) {
                       auto& c = inv.clear;
                       c.left = p[0], c.top = p[1], c.right = p[2], c.bottom = p[3];
                       return Error();
                     }),
          // The window's preset "设置填充": both planes filled, none cleared.
          Flag(QStringLiteral("--fill"), [](Invocation& inv) {
            inv.clear.clearFront = inv.clear.clearBack = false;
            inv.clear.fillFront = inv.clear.fillBack = true;
          })};
}

std::vector<Option> PictureOptions() {
  return {ListOption(QStringLiteral("--at"), QStringLiteral("X,Y"),
                     [](Invocation& inv, const QStringList& p) {
                       inv.picture.left = p[0], inv.picture.top = p[1];
                       return Error();
                     }),
          CodeOption(QStringLiteral("--color"), 7, [](Invocation& i, int c) { i.picture.colorMode = c; }),
          Flag(QStringLiteral("--double"), [](Invocation& i) { i.picture.doubled = true; })};
}

std::vector<Option> ScreenOptions() {
  return {CodeOption(QStringLiteral("--color"), 1, [](Invocation& i, int c) { i.screen.colour = c; }),
          Flag(QStringLiteral("--no-clear"), [](Invocation& i) { i.screen.clearFirst = false; })};
}

std::vector<CommandSyntax> Commands() {
  return {
      {QStringLiteral("search"), CommandKind::Search, 0, 0, TakeNothing, {}},
      {QStringLiteral("version"), CommandKind::Version, 0, 0, TakeNothing, {}},
      {QStringLiteral("string"), CommandKind::String, 1, 1,
       [](Invocation& inv, const QStringList& a) {
         inv.string.text = a[0];
         return Error();
       },
       StringOptions()},
      {QStringLiteral("clear"), CommandKind::Clear, 0, 0, TakeNothing, ClearOptions()},
      {QStringLiteral("font"), CommandKind::ExternalFont, 2, 2, TakeFont, {}},
      {QStringLiteral("program"), CommandKind::Program, 1, 1, TakeFile, {}},
      {QStringLiteral("picture"), CommandKind::Picture, 1, 1, TakeFile, PictureOptions()},
      {QStringLiteral("screen"), CommandKind::Screen, 1, 1, TakeFile, ScreenOptions()},
      {QStringLiteral("send"), CommandKind::Send, 1, link::frame::kMaxPayload + 1, TakeSend, {}},
      {QStringLiteral("ports"), CommandKind::Ports, 0, 0, TakeNothing,
       {Flag(QStringLiteral("--json"), [](Invocation& inv) { inv.json = true; })}},
  };
}

const Option* FindOption(const std::vector<Option>& options, const QString& name) {
  for (const Option& option : options)
    if (option.name == name) return &option;
  return nullptr;
}

// Reads the command line into parsed.invocation; the error when it cannot.
class Parser {
 public:
  explicit Parser(const QStringList& arguments) : arguments_(arguments) {}

  ParsedArguments Parse() {
    ParsedArguments parsed;
    parsed.ask = ParsedArguments::Ask::Run;
    for (i_ = 0; i_ < arguments_.size(); ++i_) {
      const QString& argument = arguments_[i_];
      if (!optionsEnded_ && (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
        parsed.ask = ParsedArguments::Ask::Help;
        return parsed;
      }
      if (!optionsEnded_ && argument == QLatin1String("--version")) {
        parsed.ask = ParsedArguments::Ask::Version;
        return parsed;
      }
      if (Error error = Take(argument, parsed.invocation)) return Refused(*error);
    }
    if (Error error = Finish(parsed.invocation)) return Refused(*error);
    return parsed;
  }

 private:
  static ParsedArguments Refused(const QString& error) { return {ParsedArguments::Ask::Refused, {}, error}; }

  Error Take(const QString& argument, Invocation& inv) {
    if (!optionsEnded_ && argument == QLatin1String("--")) {
      optionsEnded_ = true;
      return std::nullopt;
    }
    if (!optionsEnded_ && argument.startsWith(QLatin1String("--"))) return TakeOption(argument, inv);
    if (command_) {
      positionals_ << argument;
      return std::nullopt;
    }
    for (const CommandSyntax& syntax : commands_)
      if (syntax.name == argument) command_ = &syntax;
    if (!command_) return QStringLiteral("unknown command \"%1\"").arg(argument);
    inv.command = command_->kind;
    return std::nullopt;
  }

  Error TakeOption(const QString& argument, Invocation& inv) {
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const QString name = argument.left(equals);
    const Option* option = FindOption(globals_, name);
    if (!option && command_) option = FindOption(command_->options, name);
    if (!option)
      return command_ ? QStringLiteral("%1 has no option %2").arg(command_->name, name)
                      : QStringLiteral("unknown option %1").arg(name);
    if (!option->takesValue) {
      if (equals >= 0) return QStringLiteral("%1 takes no value").arg(name);
      return option->set(inv, {});
    }
    if (equals >= 0) return option->set(inv, argument.mid(equals + 1));
    if (i_ + 1 >= arguments_.size()) return QStringLiteral("%1 needs a value").arg(name);
    return option->set(inv, arguments_[++i_]);
  }

  Error Finish(Invocation& inv) const {
    if (!command_) return QStringLiteral("no command given");
    const auto count = positionals_.size();
    if (count < command_->minArguments) return QStringLiteral("%1 needs more arguments").arg(command_->name);
    if (count > command_->maxArguments)
      return QStringLiteral("%1: unexpected argument \"%2\"").arg(command_->name, positionals_[command_->maxArguments]);
    return command_->take(inv, positionals_);
  }

  const QStringList& arguments_;
  const std::vector<Option> globals_ = GlobalOptions();
  const std::vector<CommandSyntax> commands_ = Commands();
  const CommandSyntax* command_ = nullptr;
  QStringList positionals_;
  qsizetype i_ = 0;
  bool optionsEnded_ = false;
};

}  // namespace

ParsedArguments ParseArguments(const QStringList& arguments) { return Parser(arguments).Parse(); }

QString UsageText() {
  return QStringLiteral(
      "Usage: osdctl [--port COMn|DEVICE] [--baud RATE] [--record] COMMAND [ARGUMENTS]\n"
      "Runs one command of the OSD chip, as the buttons of osdbench do.\n"
      "\n"
      "Commands:\n"
      "  search                       find the chip on COM1..COM16 at every rate\n"
      "  version                      read the chip's version text\n"
      "  string TEXT                  overlay TEXT; [--rect L,T,R,B] [--size 0-3]\n"
      "                               [--font 0-1] [--color 0-7] [--no-wrap]\n"
      "                               [--no-align] [--spacing ROW,COLUMN]\n"
      "  clear                        clear an area; [--rect L,T,R,B] [--fill]\n"
      "  font external|internal FILE  download a font library\n"
      "  program FILE                 build User.cfg from a command file and download it\n"
      "  picture FILE.bmp             overlay a picture; [--at X,Y] [--color 0-7]\n"
      "                               [--double]\n"
      "  screen FILE.bmp              full-screen picture through display memory;\n"
      "                               [--color 0-1] [--no-clear]\n"
      "  send CODE [HEX...]           send one command frame (checksum added), print\n"
      "                               the answer\n"
      "  ports                        list COM1..COM16 and the system's serial ports,\n"
      "                               opening none; [--json]\n"
      "\n"
      "Without --port the chip is searched for first, as \"search\" does; with --port\n"
      "alone that port is tried at every rate. COMn is a file or symlink called so in\n"
      "the current folder, else the n-th serial port of the system; a path starting\n"
      "with / is used as it is, any other name is one in /dev/serial/by-id (as\n"
      "\"ports\" shows them). Defaults are the window's start values. HEX is pairs\n"
      "of hex digits, in one argument or several, blanks allowed between pairs\n"
      "(send 0x0A 03 0000 0000 023F 01FF clears the whole screen).\n"
      "\n"
      "Prints the window's status message: on standard output after a success, on\n"
      "standard error after a failure; --record prints the communication record\n"
      "first. \"search\" prints the port, the rate and the memory size (\"COM1 115200\n"
      "%1\"), \"version\" the version text, \"send\" the answer frame.\n"
      "\n"
      "Exit status: 0 success, 1 the chip or the line failed (or the output could\n"
      "not be written), 2 a usage error or an input refused before anything was\n"
      "sent, 130, 143, 129 stopped by Ctrl-C, SIGTERM, SIGHUP (the port put back).\n")
      // The memory size as search prints it, in the language of the messages.
      .arg(chip::search::MemoryCapacities().value(3));
}

}  // namespace osd::osdctl
