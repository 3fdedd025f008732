#pragma once
#include <QString>
#include <cstdint>

namespace osd::command {

// Where outcome messages go: the window's status line.
class StatusSink {
 public:
  virtual ~StatusSink() = default;
  // Replaces the whole status text, and drops the explanation of the last one.
  virtual void ShowStatus(const QString& text) = 0;
  // Says why the text just shown came about, in more words than fit the line
  // (the window shows it as the line's tooltip). Sinks with nowhere to put it
  // ignore it.
  virtual void ExplainStatus(const QString& why) { (void)why; }
};

// The communication record.
class LogSink {
 public:
  virtual ~LogSink() = default;
  // Appends one line: prefix, then each of the first count bytes as two
  // upper-case hex digits and a blank. count <= 0 writes the prefix alone.
  virtual void LogBytes(const QString& prefix, int count, const uint8_t* bytes) = 0;

  void LogText(const QString& line) { LogBytes(line, 0, nullptr); }
  void LogBlankLine() { LogBytes(QString(), 0, nullptr); }
};

// The line LogBytes appends, shared by every LogSink.
QString FormatLogLine(const QString& prefix, int count, const uint8_t* bytes);

}  // namespace osd::command
