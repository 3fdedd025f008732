#pragma once
#include <QString>
#include <QStringList>
#include <memory>

#include "ScriptedDesktop.h"
#include "ScriptedLink.h"
#include "command/Bench.h"
#include "command/Sinks.h"

// Keeps every status text and record line, for assertions.
class RecordingSinks : public osd::command::StatusSink, public osd::command::LogSink {
 public:
  QStringList statuses;
  QString explanation;  // of the last status
  QStringList lines;

  void ShowStatus(const QString& text) override {
    statuses << text;
    explanation.clear();
  }
  void ExplainStatus(const QString& why) override { explanation = why; }
  void LogBytes(const QString& prefix, int count, const uint8_t* bytes) override {
    lines << osd::command::FormatLogLine(prefix, count, bytes);
  }
  QString lastStatus() const { return statuses.isEmpty() ? QString() : statuses.last(); }
};

// A scripted link, a frame buffer, recording sinks and a scripted desktop
// wired into a Bench.
struct ScriptedBench {
  ScriptedLink link;
  std::unique_ptr<osd::link::FrameBuffer> frames = std::make_unique<osd::link::FrameBuffer>();
  RecordingSinks sinks;
  ScriptedDesktop desktop;
  osd::command::Bench bench{link, *frames, sinks, sinks, desktop, QStringLiteral("COM1"), 9600};
};
