#include "command/Transaction.h"

#include "link/Protocol.h"

namespace osd::command {

namespace msg {
QString PortFailed() { return QStringLiteral("通信失败：请检查串口是否存在或被其他程序占用"); }
QString WhyPortFailed(const QString& portName, const link::OpenFailure& failure) {
  using Reason = link::OpenFailure::Reason;
  const QString port = failure.device.isEmpty() ? portName : QStringLiteral("%1（%2）").arg(portName, failure.device);
  switch (failure.reason) {
    case Reason::None:
      return {};
    case Reason::NoSuchDevice:
      return QStringLiteral("找不到串口%1：设备不存在或未连接，请检查串口线或USB转串口适配器").arg(port);
    case Reason::InUse:
      return QStringLiteral("串口%1正被其他程序占用：请关闭使用它的程序后再试").arg(port);
    case Reason::NoPermission:
      if (failure.group.isEmpty())
        return QStringLiteral("没有权限打开串口%1：请让管理员为当前用户开放该设备的读写权限").arg(port);
      return QStringLiteral(
                 "没有权限打开串口%1：请把当前用户加入 %2 组（sudo usermod -aG %2 $USER），注销并重新登录后再试")
          .arg(port, failure.group);
    case Reason::StaleMark:
      return QStringLiteral(
                 "串口%1带有一个已结束的程序留下的独占标记：虚拟串口的另一端仍打开着，标记不会自行消失。"
                 "请重启另一端的程序（如模拟器），或以 root 身份打开一次该串口以清除标记")
          .arg(port);
    case Reason::Other:
      break;
  }
  const QString opening = QStringLiteral("无法打开串口%1").arg(port);
  return failure.systemError == 0 ? opening : opening + QStringLiteral("：") + qt_error_string(failure.systemError);
}
QString Succeeded(const QString& operation) {
  return operation + QStringLiteral("成功：请查看通信数据记录以获得更多信息");
}
QString Failed(const QString& operation, const QString& reason) {
  return operation + QStringLiteral("失败：") + reason;
}
QString SendFailed() { return QStringLiteral("发送命令失败"); }
QString NoReply() { return QStringLiteral("接收响应失败"); }
}  // namespace msg

namespace {

QString HeadingOf(const CommandStyle& style) {
  return style.heading.isEmpty() ? QStringLiteral("【") + style.operation + QStringLiteral("】") : style.heading;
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
