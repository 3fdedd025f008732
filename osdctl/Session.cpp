#include "osdctl/Session.h"

#include <QDir>
#include <cstdio>

#include "chip/DeviceSearch.h"
#include "osdctl/Interrupt.h"
#include "osdctl/Osdctl.h"
#include "osdctl/PortList.h"
#include "osdctl/StandardStreams.h"

namespace osd::osdctl {

namespace {

// COMn as the window maps it, with the current folder as the working folder;
// a device path as it is.
link::PortResolver ConsoleResolver(link::PortMap& ports) {
  return [&ports](const QString& name) { return name.startsWith(QLatin1Char('/')) ? name : ports.Resolve(name); };
}

}  // namespace

Session::Session(Invocation invocation)
    : invocation_(std::move(invocation)),
      ports_(QDir::currentPath()),
      console_(ConsoleResolver(ports_), invocation_.record ? stdout : nullptr, stderr) {}

int Session::Run() {
  if (invocation_.command == CommandKind::Ports) return ListPorts();
  const CommandEntry& entry = CommandFor(invocation_.command);
  Prepared prepared;
  command::Bench unconnected = console_.Make();
  if (!entry.prepare(invocation_, unconnected, prepared)) return Fail(kRefused);

  const std::optional<Connection> connection = Connect(entry);
  if (!connection) return Fail(kChipOrLineFailed);

  console_.Sinks().Forget();
  console_.Port().ForgetUse();
  command::Bench bench = console_.Make(connection->port, connection->rate);
  QString answer;
  const Result result = entry.run(invocation_, *connection, bench, prepared, answer);
  return Finish(entry, result, answer);
}

// Without --port every port is searched, with --port alone every rate of it;
// with both the probe runs only when the command needs the memory size.
std::optional<Connection> Session::Connect(const CommandEntry& entry) {
  const Invocation& inv = invocation_;
  if (!inv.port.isEmpty() && inv.rate && !entry.needsMemorySize) return Connection{inv.port, inv.rate, 0};
  const QStringList ports = inv.port.isEmpty() ? chip::search::PortNames() : QStringList{inv.port};
  const QStringList rates = inv.rate ? QStringList{QString::number(inv.rate)} : chip::search::Rates();
  command::Bench bench = console_.Make();
  const auto found =
      inv.port.isEmpty() ? chip::SearchDevice(bench, ports, rates) : chip::ProbePort(bench, inv.port, rates);
  if (!found) return std::nullopt;
  return Connection{ports[found->portIndex], rates[found->rateIndex].toInt(), found->capacityCode};
}

// Opens no port: what each port name leads to is read from the system.
int Session::ListPorts() {
  const auto ports = link::ListPorts(ports_, link::PortIdentifier(), chip::search::PortNames(), true);
  if (invocation_.json) {
    const QByteArray json = PortListJson(ports);
    std::fwrite(json.constData(), 1, json.size(), stdout);
  } else {
    std::fputs(PortListText(ports).toLocal8Bit().constData(), stdout);
  }
  std::fflush(stdout);
  return kSucceeded;
}

int Session::Finish(const CommandEntry& entry, Result result, const QString& answer) {
  if (result == Result::Cancelled) return Fail(StoppedStatus());
  if (result == Result::Done && !Interrupted()) {
    if (!answer.isEmpty()) PrintLine(stdout, answer);
    const QString outcome = console_.Sinks().Outcome();
    if (entry.printsStatus && !outcome.isEmpty()) PrintLine(stdout, outcome);
    return kSucceeded;
  }
  return Fail(console_.Port().Used() ? kChipOrLineFailed : kRefused);
}

// Prints why the action failed: its status (with the explanation, when there
// is one) or, when a signal stopped it, that it was interrupted.
int Session::Fail(int status) {
  if (Interrupted() && status != StoppedStatus()) {
    PrintLine(stderr, QStringLiteral("osdctl: interrupted"));
    return StoppedStatus();
  }
  const ConsoleSinks& sinks = console_.Sinks();
  if (!sinks.Outcome().isEmpty()) PrintLine(stderr, sinks.Outcome());
  if (!sinks.Explanation().isEmpty()) PrintLine(stderr, sinks.Explanation());
  return status;
}

}  // namespace osd::osdctl
