#pragma once
#include <QStringList>
#include <vector>

#include "Acknowledgement.h"
#include "RecordingSinks.h"
#include "osdctl/Arguments.h"
#include "osdctl/CommandTable.h"

using Bytes = std::vector<uint8_t>;

// The frames osdctl's command line sends, run in process on a chip that
// acknowledges every frame, at COM1 and 115200 with a 1 MB memory. Nothing
// when the arguments are refused.
inline std::vector<Bytes> OsdctlFrames(const QStringList& arguments) {
  using namespace osd::osdctl;
  ParsedArguments parsed = ParseArguments(arguments);
  EXPECT_EQ(parsed.ask, ParsedArguments::Ask::Run) << parsed.error.toStdString();
  ScriptedBench s;
  AcknowledgeEveryFrame(s.link, 1);
  s.bench.rate = 115200;
  const CommandEntry& command = CommandFor(parsed.invocation.command);
  Prepared prepared;
  if (!command.prepare(parsed.invocation, s.bench, prepared)) return {};
  QString answer;
  command.run(parsed.invocation, Connection{"COM1", 115200, 3}, s.bench, prepared, answer);
  return s.link.writes;
}
