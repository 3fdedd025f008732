/*
 * Turns osdctl's words, from the command line or from one line of a job, into an Invocation, or
 * into a request for help or the version, or a refusal with its text. Tables describe the options
 * and commands, and each entry carries the function that checks a value and stores it. Parser
 * walks the words once, applying options as they come and collecting the command's arguments,
 * which are checked after the last word. The first error ends the walk and discards what was
 * stored. No port or file is opened here.
 */
#include "osdctl/Arguments.h"

#include <algorithm>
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

// One option and the function that stores it. For an option without a value, set is called with an
// empty text.
struct Option {
  QString name;  // with its dashes
  bool takesValue = false;
  Setter set;
};

// One row of the command table. The argument count is checked against minArguments and
// maxArguments before take is called, so take may index up to the minimum without a check of its
// own.
struct CommandSyntax {
  QString name;
  CommandKind kind;
  int minArguments = 0;
  int maxArguments = 0;
  std::function<Error(Invocation&, const QStringList&)> take;
  std::vector<Option> options;
};

constexpr int kLastCode = 0x0F;
// The error text in Spacing spells this bound out as 15, so the two must change together.
constexpr int kMaxSpacing = 15;

// An integer in first..last, in the program's integer syntax.
std::optional<int> NumberIn(const QString& text, int first, int last) {
  const std::optional<int32_t> value = text::IntegerText(text);
  // Text that is no integer and a number outside the range give the same nullopt; callers name the
  // allowed range in their error.
  if (!value || *value < first || *value > last) return std::nullopt;
  return *value;
}

// The three texts are filled in by one arg call, so a "%1" typed by the user inside value is shown
// as it is and not replaced.
Error NotA(const QString& option, const QString& what, const QString& value) {
  return QStringLiteral("%1 takes %2, not \"%3\"").arg(option, what, value);
}

// An option whose value is a list item chosen by its code, first..last.
Option CodeOption(const QString& name, int last, std::function<void(Invocation&, int)> set) {
  // The lambda captures name, last and set by value because the Option outlives this call.
  return {name, true, [name, last, set](Invocation& inv, const QString& value) -> Error {
            const auto code = NumberIn(value, 0, last);
            if (!code) return NotA(name, QStringLiteral("a number from 0 to %1").arg(last), value);
            set(inv, *code);
            return std::nullopt;
          }};
}

// An option whose value is count texts separated by commas, e.g. "10,10".
Option ListOption(const QString& name, const QString& form, std::function<Error(Invocation&, const QStringList&)> set) {
  // The form shown in the error also fixes the count: "L,T,R,B" has three commas, so four parts
  // are expected.
  const int count = static_cast<int>(form.count(QLatin1Char(',')) + 1);
  return {name, true, [name, form, count, set](Invocation& inv, const QString& value) -> Error {
            const QStringList parts = value.split(QLatin1Char(','));
            // "10,10,200" has three parts and is refused for "L,T,R,B". "10,,200,60" has four, one
            // of them empty, and passes; only the count is checked here, the texts are left to
            // set.
            if (parts.size() != count) return NotA(name, form, value);
            return set(inv, parts);
          }};
}

// The parser refuses "--name=value" for these before set runs, so the ignored text is empty.
Option Flag(const QString& name, std::function<void(Invocation&)> set) {
  return {name, false, [set](Invocation& inv, const QString&) -> Error {
            set(inv);
            return std::nullopt;
          }};
}

// COM1..COM16, a path, or a name in /dev/serial/by-id (those start with the
// bus, "usb-..."; a device's own name, ttyUSB0, is not one of them), as the
// port to open; nothing when value is none of them.
std::optional<QString> PortOf(const QString& value) {
  // Listed names must be tried first, because the test below turns away everything that starts
  // with COM. A path is accepted by its leading slash alone; whether it exists is not looked at.
  if (chip::search::PortNames().contains(value) || value.startsWith(QLatin1Char('/'))) return value;
  // A bare name must stay inside the by-id folder, so a slash or a leading dot rules it out. COM17
  // and ttyUSB0 end here too, which gives the user an error instead of a path in the wrong folder.
  const bool byIdName = !value.isEmpty() && !value.startsWith(QLatin1Char('.')) && !value.contains(QLatin1Char('/')) &&
                        !value.startsWith(QLatin1String("COM")) && !value.startsWith(QLatin1String("tty"));
  if (!byIdName) return std::nullopt;
  return link::kSerialByIdFolder + QLatin1Char('/') + value;
}

const QString kPortForms = QStringLiteral("COM1 to COM16, a device path or a name in ") + link::kSerialByIdFolder;

Error SetPort(Invocation& inv, const QString& value) {
  const std::optional<QString> port = PortOf(value);
  if (!port) return NotA(QStringLiteral("--port"), kPortForms, value);
  // A repeated --port replaces the earlier one, while --ports adds to its list.
  inv.port = *port;
  return std::nullopt;
}

// A comma between ports: "COM1,COM2,/dev/ttyUSB3".
Error SetPorts(Invocation& inv, const QString& value) {
  // An empty item, as in "COM1,,COM2", is refused like any other text that is no port, and the
  // error quotes just that item. Ports stored before the bad one do no harm, since a refusal drops
  // the whole invocation.
  for (const QString& item : value.split(QLatin1Char(','))) {
    const std::optional<QString> port = PortOf(item);
    if (!port) return NotA(QStringLiteral("--ports"), QStringLiteral("ports separated by commas, each ") + kPortForms, item);
    inv.ports << *port;
  }
  return std::nullopt;
}

Error SetLogDir(Invocation& inv, const QString& value) {
  // "--log-dir=" reaches this with an empty text. It must be refused, because an empty logDir
  // means elsewhere that no folder was given.
  if (value.isEmpty()) return NotA(QStringLiteral("--log-dir"), QStringLiteral("a folder"), value);
  inv.logDir = value;
  return std::nullopt;
}

// A SHA-256 as 64 hex digits, as the job printed it.
Error SetExpectedFingerprint(Invocation& inv, const QString& value) {
  static constexpr int kDigits = 64;
  const bool hex = value.size() == kDigits && std::all_of(value.begin(), value.end(), [](QChar c) {
                     return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
                   });
  if (!hex) return NotA(QStringLiteral("--expect-fingerprint"), QStringLiteral("64 hex digits"), value);
  // Stored in lower case, so the same digits typed in capitals give the same text.
  inv.expectFingerprint = value.toLower();
  return std::nullopt;
}

Error SetRate(Invocation& inv, const QString& value) {
  const std::optional<int32_t> rate = text::IntegerText(value);
  const QStringList rates = chip::search::Rates();
  // The number is turned back into decimal text for the lookup, so another spelling of a listed
  // rate that IntegerText accepts is found as well.
  if (!rate || !rates.contains(QString::number(*rate)))
    return NotA(QStringLiteral("--baud"), QStringLiteral("one of ") + rates.join(QStringLiteral(", ")), value);
  inv.rate = *rate;
  return std::nullopt;
}

// Options that may stand before or after the command. TakeOption looks here before it looks at the
// command's own options, so a command option with one of these names would never be reached.
std::vector<Option> GlobalOptions() {
  return {{QStringLiteral("--port"), true, SetPort},
          {QStringLiteral("--baud"), true, SetRate},
          Flag(QStringLiteral("--record"), [](Invocation& inv) { inv.record = true; }),
          {QStringLiteral("--ports"), true, SetPorts},
          Flag(QStringLiteral("--all-ports"), [](Invocation& inv) { inv.allPorts = true; }),
          {QStringLiteral("--log-dir"), true, SetLogDir},
          Flag(QStringLiteral("--json"), [](Invocation& inv) { inv.json = true; }),
          {QStringLiteral("--expect-fingerprint"), true, SetExpectedFingerprint}};
}

// The bytes of blank-separated groups of hex digit pairs: "55AA 01".
std::optional<std::vector<uint8_t>> HexGroups(const QString& text) {
  std::vector<uint8_t> bytes;
  // Each group is parsed by itself, so a digit at the end of one is never paired with the first
  // digit of the next. "55AA 01" gives the three bytes 55, AA, 01; blank text gives an empty list,
  // which is not an error.
  for (const QString& group : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const auto groupBytes = text::ParseHexBytes(group);
    if (!groupBytes) return std::nullopt;
    bytes.insert(bytes.end(), groupBytes->begin(), groupBytes->end());
  }
  return bytes;
}

// The first argument is the code, the rest is the payload. "send 0x0A 03 0000" gives code 10 and
// the bytes 03 00 00; a code alone gives an empty payload. The table allows one argument more than
// the largest payload, enough for the code and every byte written separately.
Error TakeSend(Invocation& inv, const QStringList& arguments) {
  const auto code = NumberIn(arguments[0], 0, kLastCode);
  if (!code) return NotA(QStringLiteral("send"), QStringLiteral("a command code from 0 to 0x0F"), arguments[0]);
  inv.code = static_cast<uint8_t>(*code);
  // The pairs may come as one argument or as several.
  const QString hex = arguments.mid(1).join(QLatin1Char(' '));
  const auto payload = HexGroups(hex);
  // The size is tested after all groups are joined, because one argument can hold many bytes and
  // the argument count does not bound them.
  if (!payload || payload->size() > size_t{link::frame::kMaxPayload})
    return NotA(QStringLiteral("send"), QStringLiteral("up to %1 bytes as pairs of hex digits").arg(link::frame::kMaxPayload),
                hex);
  inv.payload = *payload;
  return std::nullopt;
}

// The table has one row for "font", with the external kind. The kind is settled here from the
// first word, and CommandName maps both kinds back to that row.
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

// For commands without arguments; surplus words have been refused by the count check before this
// is called.
Error TakeNothing(Invocation&, const QStringList&) { return std::nullopt; }

// The path is stored as typed, without a look at the file.
Error TakeFile(Invocation& inv, const QStringList& arguments) {
  inv.file = arguments[0];
  return std::nullopt;
}

Option StringRect() {
  return ListOption(QStringLiteral("--rect"), QStringLiteral("L,T,R,B"), [](Invocation& inv, const QStringList& p) {
    auto& s = inv.string;
    // The edges are passed on as texts; whether they are numbers is not tested here, so "--rect
    // a,b,c,d" gets through the parser.
    s.left = p[0], s.top = p[1], s.right = p[2], s.bottom = p[3];
    return Error();
  });
}

Option Spacing() {
  return ListOption(QStringLiteral("--spacing"), QStringLiteral("ROW,COLUMN"),
                    [](Invocation& inv, const QStringList& p) -> Error {
                      // Both numbers are read before either is stored, and one error covers both.
                      const auto row = NumberIn(p[0], 0, kMaxSpacing);
                      const auto column = NumberIn(p[1], 0, kMaxSpacing);
                      if (!row || !column)
                        return NotA(QStringLiteral("--spacing"), QStringLiteral("two numbers from 0 to 15"), p.join(','));
                      inv.string.rowSpacing = *row;
                      inv.string.columnSpacing = *column;
                      return std::nullopt;
                    });
}

// The highest codes given here, 3, 1 and 7, are also written in UsageText and have to be kept
// equal by hand. The two "no" flags only switch off; no option switches wrapping or aligning on
// again.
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
            // All four flags are set, so the result does not depend on their start values.
            inv.clear.clearFront = inv.clear.clearBack = false;
            inv.clear.fillFront = inv.clear.fillBack = true;
          })};
}

std::vector<Option> PictureOptions() {
  return {ListOption(QStringLiteral("--at"), QStringLiteral("X,Y"),
                     [](Invocation& inv, const QStringList& p) {
                       // The position is kept as two texts, like the edges of a rectangle.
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

// Builds a new table on each call, so a pointer into it lives only as long as the caller's copy.
// Names must be unique, and each row's kind is what Take stores in the invocation. A new command
// also needs its lines in UsageText and a decision in RunsInJobs.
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
      {QStringLiteral("ports"), CommandKind::Ports, 0, 0, TakeNothing, {}},
      {QStringLiteral("job"), CommandKind::Job, 1, 1, TakeFile, {}},
  };
}

// What a line of a job may not be: a search (the board is found before the
// job starts), the port list, another job.
bool RunsInJobs(const CommandSyntax& syntax) {
  // The test lists what is excluded, so a newly added kind is allowed in jobs unless it is named
  // here.
  return syntax.kind != CommandKind::Search && syntax.kind != CommandKind::Ports && syntax.kind != CommandKind::Job;
}

// The options that decide how many boards a run reaches and what it reports
// only go together in some ways.
Error CheckBoardOptions(const Invocation& inv) {
  // Each comparison counts as 0 or 1, so the sum is the number of ways in which ports were chosen.
  // "--port COM1 --all-ports" gives 2 and is refused; 0 is allowed.
  const int portChoices = !inv.port.isEmpty() + !inv.ports.isEmpty() + inv.allPorts;
  if (portChoices > 1) return QStringLiteral("--port, --ports and --all-ports exclude each other");
  // --baud and --json are not refused with "ports".
  if (inv.command == CommandKind::Ports && (portChoices > 0 || !inv.logDir.isEmpty()))
    return QStringLiteral("ports lists every port; it takes no --port, --ports, --all-ports or --log-dir");
  if (!inv.expectFingerprint.isEmpty() && inv.command != CommandKind::Job)
    return QStringLiteral("--expect-fingerprint checks a job: osdctl job FILE");
  if (inv.record && inv.OnGang())
    return QStringLiteral("--record prints a single command's record; --log-dir keeps every board's");
  return std::nullopt;
}

// The result points into the vector passed in and is valid only while that vector lives unchanged;
// nullptr means no such option. The whole name must match, so "--port" never finds "--ports".
const Option* FindOption(const std::vector<Option>& options, const QString& name) {
  for (const Option& option : options)
    if (option.name == name) return &option;
  return nullptr;
}

// Reads the command line into parsed.invocation; the error when it cannot.
class Parser {
 public:
  // JobLine narrows both tables and turns off --help, -h and --version as requests about osdctl
  // itself.
  enum class Scope { CommandLine, JobLine };
  Parser(const QStringList& arguments, Scope scope) : arguments_(arguments), scope_(scope) {
    if (scope_ == Scope::CommandLine) return;
    globals_.clear();
    // The table is thinned before any word is read. Later it must not change, because command_
    // points into it.
    std::erase_if(commands_, [](const CommandSyntax& syntax) { return !RunsInJobs(syntax); });
  }

  // Can run once per Parser: the command, the collected arguments and optionsEnded_ are not reset
  // for a second run.
  ParsedArguments Parse() {
    ParsedArguments parsed;
    parsed.ask = ParsedArguments::Ask::Run;
    for (i_ = 0; i_ < arguments_.size(); ++i_) {
      const QString& argument = arguments_[i_];
      // After "--" these words are plain text, so "string -- --help" passes "--help" as the text
      // to overlay. In a job line they reach TakeOption and are refused there as unknown.
      const bool asksAboutOsdctl = scope_ == Scope::CommandLine && !optionsEnded_;
      if (asksAboutOsdctl && (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
        parsed.ask = ParsedArguments::Ask::Help;
        return parsed;
      }
      if (asksAboutOsdctl && argument == QLatin1String("--version")) {
        parsed.ask = ParsedArguments::Ask::Version;
        return parsed;
      }
      // Take may move i_ past an option's value, so the loop does not see that value as a word of
      // its own. Because words are read in order, a mistake before --help is reported and one
      // after it is not.
      if (Error error = Take(argument, parsed.invocation)) return Refused(*error);
    }
    if (Error error = Finish(parsed.invocation)) return Refused(*error);
    return parsed;
  }

 private:
  // Returns an empty invocation with the error, so values stored before the mistake do not reach
  // the caller.
  static ParsedArguments Refused(const QString& error) { return {ParsedArguments::Ask::Refused, {}, error}; }

  Error Take(const QString& argument, Invocation& inv) {
    // Only the first "--" is swallowed; a second one counts as an ordinary word. If no command has
    // been read yet, the next word is still taken as the command.
    if (!optionsEnded_ && argument == QLatin1String("--")) {
      optionsEnded_ = true;
      return std::nullopt;
    }
    // A single dash does not make an option, so "-5" is an argument or, before the command, an
    // unknown command.
    if (!optionsEnded_ && argument.startsWith(QLatin1String("--"))) return TakeOption(argument, inv);
    // Only the first plain word names the command: in "string version" the second word is the text
    // to overlay.
    if (command_) {
      positionals_ << argument;
      return std::nullopt;
    }
    for (const CommandSyntax& syntax : commands_)
      if (syntax.name == argument) command_ = &syntax;
    if (!command_) return UnknownCommand(argument);
    inv.command = command_->kind;
    return std::nullopt;
  }

  Error UnknownCommand(const QString& name) const {
    const std::vector<CommandSyntax> all = Commands();
    // Looks in the full table, because a job's own table has lost the commands it may not use.
    // This separates a real command in the wrong place from a misspelt one.
    const bool known = std::any_of(all.begin(), all.end(), [&name](const CommandSyntax& s) { return s.name == name; });
    if (known) return QStringLiteral("%1 cannot be a line of a job").arg(name);
    return QStringLiteral("unknown command \"%1\"").arg(name);
  }

  Error TakeOption(const QString& argument, Invocation& inv) {
    // Splits at the first '=', so "--log-dir=a=b" has the value "a=b". Without one, equals is -1
    // and left(-1) returns the whole word as the name.
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const QString name = argument.left(equals);
    const Option* option = FindOption(globals_, name);
    // A command's own options are known only once the command has been read, so "--rect" before
    // "string" is an unknown option.
    if (!option && command_) option = FindOption(command_->options, name);
    // Only tests whether a pointer was found; it must not be kept, because the temporary table is
    // gone after this condition.
    if (!option && scope_ == Scope::JobLine && FindOption(GlobalOptions(), name))
      return QStringLiteral("%1 belongs on osdctl's command line, not in a job").arg(name);
    if (!option)
      return command_ ? QStringLiteral("%1 has no option %2").arg(command_->name, name)
                      : QStringLiteral("unknown option %1").arg(name);
    if (!option->takesValue) {
      // Even an empty value is refused: "--json=" has an '=' and therefore a value.
      if (equals >= 0) return QStringLiteral("%1 takes no value").arg(name);
      return option->set(inv, {});
    }
    if (equals >= 0) return option->set(inv, argument.mid(equals + 1));
    if (i_ + 1 >= arguments_.size()) return QStringLiteral("%1 needs a value").arg(name);
    // The next word is taken whatever it looks like, so in "--log-dir --json" the folder is
    // "--json". Moving i_ here makes Parse go on after the value.
    return option->set(inv, arguments_[++i_]);
  }

  // Runs after the last word, because options and arguments may be mixed and the argument count is
  // known only then.
  Error Finish(Invocation& inv) const {
    if (!command_) return QStringLiteral("no command given");
    const auto count = positionals_.size();
    if (count < command_->minArguments) return QStringLiteral("%1 needs more arguments").arg(command_->name);
    // The word at index maxArguments is the first one too many: "picture a.bmp b.bmp" allows one,
    // so index 1, "b.bmp", is named.
    if (count > command_->maxArguments)
      return QStringLiteral("%1: unexpected argument \"%2\"").arg(command_->name, positionals_[command_->maxArguments]);
    // Arguments are stored before the option rules are checked, so a bad argument is reported
    // ahead of a clash between options. In a job line those rules find nothing set, since the
    // options they test are not available there.
    if (Error error = command_->take(inv, positionals_)) return error;
    return CheckBoardOptions(inv);
  }

  // A reference to the caller's list, which must outlive the parser; both functions below parse
  // within the same expression.
  const QStringList& arguments_;
  const Scope scope_;
  std::vector<Option> globals_ = GlobalOptions();
  std::vector<CommandSyntax> commands_ = Commands();
  // Null until the first plain word has been matched; errors and option lookup depend on that.
  const CommandSyntax* command_ = nullptr;
  QStringList positionals_;
  // A member and not a local of Parse, so that TakeOption can step over a value.
  qsizetype i_ = 0;
  bool optionsEnded_ = false;
};

}  // namespace

ParsedArguments ParseArguments(const QStringList& arguments) {
  return Parser(arguments, Parser::Scope::CommandLine).Parse();
}

// The caller splits the line into words and removes quotes and comments beforehand; neither is
// handled here.
ParsedArguments ParseJobLine(const QStringList& words) { return Parser(words, Parser::Scope::JobLine).Parse(); }

QString CommandName(CommandKind kind) {
  if (kind == CommandKind::InternalFont) kind = CommandKind::ExternalFont;  // one command, "font", for both
  for (const CommandSyntax& syntax : Commands())
    if (syntax.kind == kind) return syntax.name;
  // Reached only by a kind without a row in the table.
  return {};
}

// Written by hand and not derived from the tables, so a changed option, range or command must be
// changed here too. The arg call at the end fills the single %1; a percent sign followed by a
// digit elsewhere in the text would be treated as a place marker as well.
QString UsageText() {
  return QStringLiteral(
      "Usage: osdctl [--port COMn|DEVICE] [--baud RATE] [--record] COMMAND [ARGUMENTS]\n"
      "       osdctl --ports PORT,PORT,...|--all-ports [--baud RATE] [--log-dir DIR]\n"
      "              [--json] COMMAND [ARGUMENTS]\n"
      "       osdctl [--ports ...] [--expect-fingerprint HEX] job FILE\n"
      "Runs one command of the OSD chip, as the buttons of osdbench do, on one\n"
      "board or on many at once.\n"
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
      "  job FILE                     run the commands of FILE, one a line, in order;\n"
      "                               a board stops at its first failure\n"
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
      "Many boards: --ports takes ports as --port does, separated by commas;\n"
      "--all-ports takes every COMn where a chip answers. Each board runs on its\n"
      "own port at once, found at its own rate (or at --baud); a board that fails\n"
      "never stops another. A terminal shows a progress line per board; at the end\n"
      "comes a line per board (port, adapter, outcome, seconds) and a count.\n"
      "--log-dir DIR keeps a record file per board and run; --json prints a JSON\n"
      "object per board on standard output and the lines above on standard error.\n"
      "\n"
      "A job FILE holds commands as they are written after \"osdctl\", one a line,\n"
      "with their own options (\"font external board.font\", \"string OK --rect\n"
      "10,10,200,60\"); words may be quoted with \" or ', # starts a comment, and\n"
      "file names are taken from the job's folder. Every command and file is\n"
      "checked before anything is sent to any board. The job's fingerprint comes\n"
      "first: a SHA-256 over the job's text and every file it names, each preceded\n"
      "by its length as 8 bytes, most significant first. --expect-fingerprint\n"
      "refuses any other job.\n"
      "\n"
      "--lang zh|en (or the environment variable OSDBENCH_LANG) chooses the language\n"
      "of the messages: Chinese unless told.\n"
      "\n"
      "Exit status: 0 success (on every board), 1 the chip or the line failed (on\n"
      "any board, or the output could not be written), 2 a usage error or an input\n"
      "refused before anything was sent (to any board), 130, 143, 129 stopped by\n"
      "Ctrl-C, SIGTERM, SIGHUP (every port put back).\n")
      // The memory size as search prints it, in the language of the messages.
      .arg(chip::search::MemoryCapacities().value(3));
}

}  // namespace osd::osdctl
