/*
 * Asks the chip for its version and decodes the text it returns. The request is an ordinary frame,
 * but the reply is read as raw bytes, so this code uses Transaction for the port and heading only
 * and does its own writing, reading and reporting instead of calling Exchange.
 */
#include "chip/VersionCommand.h"

#include <QByteArray>
#include <QCoreApplication>

#include "command/Transaction.h"
#include "link/Protocol.h"
#include "text/TextBytes.h"

namespace osd::chip {

namespace {

constexpr uint8_t kVersionRequest = 0xFF;
constexpr int kMinReply = 21;
constexpr int kMinTextLength = 5;

QString Operation() { return QCoreApplication::translate("CommandNames", "读芯片版本号"); }

void ShowOutcome(command::Bench& bench, const QString& outcome) {
  //: The operation, then how it went.
  bench.status.ShowStatus(QCoreApplication::translate("CommandMessages", "%1：%2").arg(Operation(), outcome));
}

// Collects bytes until 100 ms pass without one, or until the reply is too
// long to be a version anyway.
int ReadRawReply(command::Bench& bench) {
  // This is the buffer the request was built in, so the reply overwrites it; the request must be
  // written out first.
  uint8_t* buffer = bench.frames.data();
  int count = 0;
  while (count < version::kReadLimit && bench.port.PortRead(buffer + count, 1) == 1) ++count;
  return count;
}

}  // namespace

namespace version {
QString Unknown() { return QCoreApplication::translate("CommandMessages", "未知版本"); }
}  // namespace version

std::optional<QString> ParseVersionReply(const uint8_t* reply, int count) {
  // A count equal to kReadLimit means reading stopped at the limit rather than at silence, so the
  // end of the reply was never seen.
  if (count < kMinReply || count >= version::kReadLimit) return std::nullopt;
  const int length = reply[0];
  // The length byte takes one place itself: with count 21, a length of 20 reaches exactly the last
  // byte, and 21 would read past it.
  if (length < kMinTextLength || length >= count) return std::nullopt;
  const char* text = reinterpret_cast<const char*>(reply + 1);
  return text::GbkText(QByteArray(text, static_cast<qsizetype>(qstrnlen(text, length))));
}

std::optional<ChipVersion> ReadChipVersion(command::Bench& bench) {
  command::CommandStyle style;
  style.operation = Operation();
  command::Transaction transaction(bench, style);
  if (!transaction.IsOpen()) return std::nullopt;

  uint8_t* buffer = bench.frames.data();
  const uint8_t request[] = {kVersionRequest};
  const int length = link::BuildFrame(buffer, link::kReadVersion, request);
  // A failed write still returns a ChipVersion, with the unknown text and read false; only a port
  // that did not open gives nullopt.
  if (!link::WriteFrame(bench.port, buffer, length)) {
    ShowOutcome(bench, command::msg::SendFailed());
    return ChipVersion{version::Unknown()};
  }
  const std::optional<QString> text = ParseVersionReply(buffer, ReadRawReply(bench));
  ShowOutcome(bench, text ? QCoreApplication::translate("CommandMessages", "读取成功") : command::msg::NoReply());
  return ChipVersion{text.value_or(version::Unknown()), text.has_value()};
}

}  // namespace osd::chip
