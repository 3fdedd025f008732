#include "command/Transaction.h"

#include <QCoreApplication>

#include "link/Protocol.h"

namespace osd::command {

namespace msg {
QString Succeeded(const QString& operation) {
  return QCoreApplication::translate("CommandMessages", "%1成功：请查看通信数据记录以获得更多信息").arg(operation);
}
QString Failed(const QString& operation, const QString& reason) {
  //: An operation, e.g. "参数设置命令", and why it failed.
  return QCoreApplication::translate("CommandMessages", "%1失败：%2").arg(operation, reason);
}
QString SendFailed() { return QCoreApplication::translate("CommandMessages", "发送命令失败"); }
QString NoReply() { return QCoreApplication::translate("CommandMessages", "接收响应失败"); }
QString Heading(const QString& operation) {
  //: The record's heading of a command's lines, e.g. "【参数设置命令】".
  return QCoreApplication::translate("RecordHeadings", "【%1】").arg(operation);
}
}  // namespace msg

namespace {

QString HeadingOf(const CommandStyle& style) {
  return style.heading.isEmpty() ? msg::Heading(style.operation) : style.heading;
}

}  // namespace

Exchanged ExchangeFrame(Bench& bench, const CommandStyle& style, uint8_t code, std::span<const uint8_t> payload) {
  uint8_t* buffer = bench.frames.data();
  const int length = link::BuildFrame(buffer, code, payload);
  if (length == 0 || !link::WriteFrame(bench.port, buffer, length)) return Exchanged::SendFailed;
  if (style.recordFrames) bench.log.LogBytes(QStringLiteral("发送："), length, buffer);

  // An erase of a large memory can take a minute and more: keep the window
  // painted meanwhile (no user input is served), and let a download's Cancel
  // end the wait at once. The download sees the request itself.
  const int got = link::ReadFrame(bench.port, buffer, style.firstWaitMs, style.nextWaitMs, [&bench] {
    bench.desktop.ProcessPaintEvents();
    return !bench.desktop.CancelRequested();
  });
  const bool accepted =
      got == link::kAcknowledgementLength && buffer[2] == code && (!style.payloadMustBeOne || buffer[4] == 1);
  if (!accepted) return Exchanged::NoReply;
  if (style.recordFrames) bench.log.LogBytes(QStringLiteral("接收："), buffer[3] + 5, buffer);
  return Exchanged::Accepted;
}

Transaction::Transaction(Bench& bench, CommandStyle style) : bench_(bench), style_(std::move(style)), port_(bench) {
  if (port_.IsOpen() && style_.recordHeading) bench_.log.LogText(HeadingOf(style_));
}

Transaction::~Transaction() { Close(); }

void Transaction::Close() {
  if (!port_.IsOpen()) return;
  port_.Close();
  bench_.log.LogBlankLine();
}

bool Transaction::Exchange(uint8_t code, std::span<const uint8_t> payload) {
  switch (ExchangeFrame(bench_, style_, code, payload)) {
    case Exchanged::Accepted:
      return true;
    case Exchanged::SendFailed:
      Fail(msg::SendFailed());
      return false;
    case Exchanged::NoReply:
      Fail(msg::NoReply());
      return false;
  }
  return false;
}

void Transaction::Succeed() { bench_.status.ShowStatus(msg::Succeeded(style_.operation)); }

void Transaction::Fail(const QString& reason) { bench_.status.ShowStatus(msg::Failed(style_.operation, reason)); }

bool RunCommand(Bench& bench, const CommandStyle& style, uint8_t code, std::span<const uint8_t> payload) {
  Transaction transaction(bench, style);
  if (!transaction.IsOpen() || !transaction.Exchange(code, payload)) return false;
  transaction.Succeed();
  return true;
}

}  // namespace osd::command
