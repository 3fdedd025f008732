// osdctl's argument parser on any command line (arguments split at NUL
// bytes): a refusal says why, and what it takes is within the window's
// lists.
#include <cstdint>
#include <cstdlib>

#include "chip/DeviceSearch.h"
#include "link/Frame.h"
#include "osdctl/Arguments.h"

using osd::osdctl::ParsedArguments;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  QStringList arguments;
  for (const QByteArray& argument : bytes.split('\0')) arguments << QString::fromUtf8(argument);
  const ParsedArguments parsed = osd::osdctl::ParseArguments(arguments);
  if (parsed.ask == ParsedArguments::Ask::Refused && parsed.error.isEmpty()) std::abort();
  if (parsed.ask != ParsedArguments::Ask::Run) return 0;
  const osd::osdctl::Invocation& inv = parsed.invocation;
  if (inv.rate != 0 && !osd::chip::search::Rates().contains(QString::number(inv.rate))) std::abort();
  if (!inv.port.isEmpty() && !inv.port.startsWith('/') && !osd::chip::search::PortNames().contains(inv.port))
    std::abort();
  if (inv.code > 0x0F || inv.payload.size() > size_t{osd::link::frame::kMaxPayload}) std::abort();
  return 0;
}
