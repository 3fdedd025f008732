/*
 * Runs osdctl from its arguments to an exit status: help, version and usage errors are answered at
 * once, and a command goes to the gang runner or to a single Session.
 */
#include "osdctl/Osdctl.h"

#include <cstdio>

#include "osdctl/Arguments.h"
#include "osdctl/GangRun.h"
#include "osdctl/Interrupt.h"
#include "osdctl/Session.h"

namespace osd::osdctl {

int RunOsdctl(const QStringList& arguments, const QString& version) {
  const ParsedArguments parsed = ParseArguments(arguments);
  switch (parsed.ask) {
    case ParsedArguments::Ask::Help:
      std::printf("%s", qPrintable(UsageText()));
      return kSucceeded;
    case ParsedArguments::Ask::Version:
      std::printf("osdctl %s\n", qPrintable(version));
      return kSucceeded;
    case ParsedArguments::Ask::Refused:
      std::fprintf(stderr, "osdctl: %s\nTry \"osdctl --help\".\n", qPrintable(parsed.error));
      return kRefused;
    case ParsedArguments::Ask::Run:
      break;
  }
  // Comes before either runner starts, so that a stop signal is already caught when a port is
  // opened.
  CatchStopSignals();
  if (parsed.invocation.OnGang()) return RunGang(parsed.invocation);
  return Session(parsed.invocation).Run();
}

}  // namespace osd::osdctl
