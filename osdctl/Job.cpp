/*
 * Turns the bytes of a job file into steps ready to run. ParseJob decodes the text, cuts it into
 * lines and has SplitJobLine cut each line into words, which ParseJobLine then reads as a command.
 * It stops at the first line that fails, so steps may already hold earlier commands when error is
 * set; check error before using them.
 */
#include "osdctl/Job.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include "osdctl/Arguments.h"

namespace osd::osdctl {

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

// Splits the text at line feeds, dropping a carriage return before one.
QStringList LinesOf(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines)
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  return lines;
}

}  // namespace

std::optional<JobLineWords> SplitJobLine(const QString& line) {
  JobLineWords split;
  split.end = line.size();
  QString word;
  // Kept apart from word being empty, so that '' or "" still yields an empty word.
  bool inWord = false;
  QChar quote;  // null outside quotes
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (quote == QLatin1Char('\'')) {
      if (c == quote) quote = QChar();
      else word += c;
    } else if (quote == QLatin1Char('"')) {
      // Before any other character, or at the end of the line, the backslash stays: "a\b" keeps
      // all three characters.
      const bool escape = c == QLatin1Char('\\') && i + 1 < line.size() &&
                          (line[i + 1] == QLatin1Char('"') || line[i + 1] == QLatin1Char('\\'));
      if (escape) word += line[++i];
      else if (c == quote) quote = QChar();
      else word += c;
    } else if (IsBlank(c)) {
      if (inWord) split.words << word;
      word.clear();
      inWord = false;
    } else if (c == QLatin1Char('#') && !inWord) {
      // In a #b the comment starts at index 2; in a#b the # belongs to the word.
      split.end = i;
      break;
    } else {
      if (c == QLatin1Char('\'') || c == QLatin1Char('"')) quote = c;
      else word += c;
      // An opening quote counts as being in a word, so ab"c d"e gives the single word abc de.
      inWord = true;
    }
  }
  if (!quote.isNull()) return std::nullopt;
  if (inWord) split.words << word;
  return split;
}

QString OnJobLine(int line, const QString& text) {
  return line ? QCoreApplication::translate("osdctl", "第 %1 行：%2").arg(line).arg(text) : text;
}

bool SendsFile(CommandKind kind) {
  switch (kind) {
    case CommandKind::ExternalFont:
    case CommandKind::InternalFont:
    case CommandKind::Program:
    case CommandKind::Picture:
    case CommandKind::Screen:
      return true;
    default:
      return false;
  }
}

ParsedJob ParseJob(const QByteArray& text, const QString& folder) {
  ParsedJob job;
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString decoded = utf8.decode(text);
  if (utf8.hasError()) {
    job.error = QCoreApplication::translate("osdctl", "作业不是 UTF-8 文本");
    return job;
  }
  // A final line feed leaves an empty last line, which is skipped below like a blank one.
  const QStringList lines = LinesOf(decoded);
  for (int n = 1; n <= lines.size(); ++n) {
    const QString& line = lines[n - 1];
    const std::optional<JobLineWords> split = SplitJobLine(line);
    if (!split) {
      job.error = OnJobLine(n, QCoreApplication::translate("osdctl", "引号没有闭合"));
      return job;
    }
    if (split->words.isEmpty()) continue;
    const ParsedArguments parsed = ParseJobLine(split->words);
    if (parsed.ask != ParsedArguments::Ask::Run) {
      job.error = OnJobLine(n, parsed.error);
      return job;
    }
    // Cutting at split->end drops the comment but keeps the quotes as written.
    JobStep step{n, line.left(split->end).trimmed(), parsed.invocation};
    // Joined by hand: Qt takes a name starting with ':' for one of the
    // program's own resources, never a file in the job's folder.
    if (SendsFile(step.invocation.command) && !step.invocation.file.startsWith(QLatin1Char('/')))
      step.invocation.file = folder + QLatin1Char('/') + step.invocation.file;
    job.steps.push_back(std::move(step));
  }
  if (job.steps.empty()) job.error = QCoreApplication::translate("osdctl", "作业中没有命令");
  return job;
}

}  // namespace osd::osdctl
