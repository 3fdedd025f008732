/*
 * Finds the chip by opening ports and sending a probe byte at one rate after another until an
 * answer carries the expected bits. SearchDevice walks a list of ports and ProbePort takes a
 * single one; both hand the open port to ProbeRates and finish with the same outcome message. The
 * result is a set of list indexes, so it only makes sense with the lists that were passed in.
 */
#include "chip/DeviceSearch.h"

#include <QCoreApplication>

#include "command/PortGuards.h"
#include "command/PortMessages.h"
#include "command/Translated.h"
#include "link/PreciseDelay.h"
#include "link/Protocol.h"
#include "text/IntegerText.h"

namespace osd::chip {

namespace {

// A rate item that is not a number is one the port refuses.
int RateOf(const QString& text) { return text::IntegerText(text).value_or(0); }

// The answer byte when the chip answered the probe at the current rate.
std::optional<uint8_t> Probe(link::Port& port) {
  if (port.PortWrite(&link::kProbeByte, 1) != 1) return std::nullopt;
  uint8_t answer = 0;
  if (port.PortRead(&answer, 1) != 1) return std::nullopt;
  // The bits under the mask must match exactly, so a byte garbled by a wrong rate is normally
  // taken as no answer and the next rate is tried.
  if ((answer & link::kProbeAnswerMask) != link::kProbeAnswer) return std::nullopt;
  return answer;
}

// Tries every rate on the open port; the index of the first that answered.
std::optional<FoundDevice> ProbeRates(command::Bench& bench, const QStringList& rates) {
  for (int j = 0; j < rates.size(); ++j) {
    bench.desktop.ProcessPaintEvents();
    // The rate changes while the port stays open; a rate that the port refuses, including 0 from
    // an unreadable item, is skipped without sending a probe.
    if (!bench.port.SetBaudRate(RateOf(rates[j]))) continue;
    // The port index 0 is a placeholder that SearchDevice overwrites; for ProbePort it is already
    // the final value.
    if (const auto answer = Probe(bench.port)) return FoundDevice{0, j, *answer & link::kCapacityMask};
  }
  return std::nullopt;
}

// A port that is there but would not open: busy, not allowed, failing.
bool IsRefusal(const link::OpenFailure& failure) {
  // A missing device is no refusal: the search runs through fixed names COM1 to COM16, and listing
  // each absent one would bury the ports that are really blocked.
  return failure.reason != link::OpenFailure::Reason::None && failure.reason != link::OpenFailure::Reason::NoSuchDevice;
}

void ShowOutcome(command::Bench& bench, bool found) {
  bench.status.ShowStatus(
      found ? QCoreApplication::translate("CommandMessages", "搜索成功：产品型号、串口号和通信速率已自动匹配")
            : QCoreApplication::translate("CommandMessages", "搜索失败：请检查产品是否正确连接到计算机串口"));
}

}  // namespace

namespace search {

QStringList PortNames() {
  QStringList list;
  for (int n = 1; n <= 16; ++n) list << QStringLiteral("COM%1").arg(n);
  return list;
}

QStringList Rates() {
  return {QStringLiteral("9600"),   QStringLiteral("19200"),  QStringLiteral("38400"),  QStringLiteral("57600"),
          QStringLiteral("115200"), QStringLiteral("230400"), QStringLiteral("345600"), QStringLiteral("460800")};
}

// The order is part of the protocol: the capacity bits of the probe answer index this list, so
// code 3 selects the fourth item, 外部1M字节.
QStringList MemoryCapacities() {
  static constexpr const char* kCapacities[] = {
      QT_TRANSLATE_NOOP("ChipLists", "无外部存储器"), QT_TRANSLATE_NOOP("ChipLists", "外部256K字节"),
      QT_TRANSLATE_NOOP("ChipLists", "外部512K字节"), QT_TRANSLATE_NOOP("ChipLists", "外部1M字节"),
      QT_TRANSLATE_NOOP("ChipLists", "外部2M字节"),   QT_TRANSLATE_NOOP("ChipLists", "外部4M字节"),
      QT_TRANSLATE_NOOP("ChipLists", "外部8M字节"),   QT_TRANSLATE_NOOP("ChipLists", "外部16M字节")};
  return command::Translated("ChipLists", kCapacities);
}

}  // namespace search

std::optional<FoundDevice> SearchDevice(command::Bench& bench, const QStringList& ports, const QStringList& rates) {
  command::BusyCursor busy(bench.desktop);
  // This rate only serves to open the port, since ProbeRates sets each rate itself, the first one
  // included.
  const int openingRate = rates.isEmpty() ? 0 : RateOf(rates.front());
  std::optional<FoundDevice> found;
  std::vector<command::msg::RefusedPort> refused;
  for (int i = 0; i < ports.size() && !found; ++i) {
    bench.desktop.ProcessPaintEvents();
    if (bench.port.OpenPort(ports[i], openingRate)) {
      found = ProbeRates(bench, rates);
      if (found) found->portIndex = i;
      // Closed whether or not the chip answered, so the port is free before the next one is opened
      // and when the search returns.
      bench.port.ClosePort();
    } else if (IsRefusal(bench.port.LastOpenFailure())) {
      refused.push_back({ports[i], bench.port.LastOpenFailure()});
    }
    if (!found) link::PreciseDelay(search::kPortPauseUs);
  }
  ShowOutcome(bench, found.has_value());
  // Must follow ShowOutcome, because ShowStatus drops the previous explanation.
  if (!found && !refused.empty()) bench.status.ExplainStatus(command::msg::WhyPortsRefused(refused));
  return found;
}

std::optional<FoundDevice> ProbePort(command::Bench& bench, const QString& port, const QStringList& rates) {
  command::BusyCursor busy(bench.desktop);
  // The copy shares the port, buffer and sinks through its references; only the port name and rate
  // are its own, so the caller's bench keeps its selection.
  command::Bench atPort = bench;
  atPort.portName = port;
  atPort.rate = rates.isEmpty() ? 0 : RateOf(rates.front());
  command::OpenedPort opened(atPort);
  if (!opened.IsOpen()) return std::nullopt;
  const std::optional<FoundDevice> found = ProbeRates(atPort, rates);
  // Closes the port before the outcome is shown; the destructor's own Close then finds nothing to
  // do.
  opened.Close();
  ShowOutcome(bench, found.has_value());
  return found;
}

}  // namespace osd::chip
