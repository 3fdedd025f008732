#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "osdctl/Invocation.h"

namespace osd::osdctl {

// One command of a job, as osdctl would run it from its command line.
struct JobStep {
  int line = 0;      // in the job file, from 1; 0: the command came from osdctl's command line
  QString text;      // the command as written, without its comment
  Invocation invocation;
};

// A line of a job split into words: blanks separate them, '...' quotes
// everything up to the next ', "..." too but for \" and \\, and a # at the
// start of a word begins a comment. A backslash outside quotes is a plain
// character.
struct JobLineWords {
  QStringList words;
  qsizetype end = 0;  // where the comment starts, else the line's length
};
// Nothing when a quote is left open.
std::optional<JobLineWords> SplitJobLine(const QString& line);

// What a job file holds, or why it cannot be run.
struct ParsedJob {
  std::vector<JobStep> steps;
  QString error;  // empty when the job can run; else names the line
};

// Reads a job: UTF-8 text, one command a line (a carriage return before the
// line feed is dropped), blank and comment lines skipped. Every line is read
// as osdctl's command line reads a command; a relative file name is taken
// from folder, the job file's own.
ParsedJob ParseJob(const QByteArray& text, const QString& folder);

// text as said of a job's line: "第 3 行：…"; as it is for line 0, a command
// from osdctl's own command line.
QString OnJobLine(int line, const QString& text);

// Whether a command sends a file named in Invocation::file.
bool SendsFile(CommandKind kind);

}  // namespace osd::osdctl
