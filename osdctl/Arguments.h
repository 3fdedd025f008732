#pragma once
#include <QString>
#include <QStringList>

#include "osdctl/Invocation.h"

namespace osd::osdctl {

// What osdctl's command line asks for.
struct ParsedArguments {
  enum class Ask { Run, Help, Version, Refused };
  Ask ask = Ask::Refused;
  Invocation invocation;  // Run
  QString error;          // Refused: why, in one line
};

// Reads the arguments after the program name. Options may come before or
// after the command's arguments, as "--name value" or "--name=value"; the
// command's own options only after the command. "--" ends the options, so a
// text may start with dashes. Values are checked here against the ranges of
// the window's lists; coordinates are left to the commands, which check them
// as the window does.
ParsedArguments ParseArguments(const QStringList& arguments);

// Reads one line of a job, split into its words: a command with its
// arguments and own options, as on the command line. The options of the
// whole run (--port, --baud, ...) and the commands search, ports and job
// are refused there.
ParsedArguments ParseJobLine(const QStringList& words);

// The name osdctl's command line gives the command: "font" for both fonts.
QString CommandName(CommandKind kind);

// The --help text: every command with its arguments and options.
QString UsageText();

}  // namespace osd::osdctl
