#pragma once
#include <QPlainTextEdit>

#include "command/Sinks.h"

namespace osd::app {

// The communication record (MemoProtocol): a heading and an empty line, then
// one line for every call. It only grows; the user may type into it.
class ProtocolRecord : public QPlainTextEdit, public command::LogSink {
  Q_OBJECT

 public:
  ProtocolRecord();

  void LogBytes(const QString& prefix, int count, const uint8_t* bytes) override;
};

}  // namespace osd::app
