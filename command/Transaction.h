#pragma once
#include <QString>
#include <cstdint>
#include <span>

#include "command/Bench.h"
#include "command/PortGuards.h"
#include "command/PortMessages.h"
#include "link/Frame.h"

namespace osd::command {

namespace msg {
QString Succeeded(const QString& operation);                      // operation + "成功：..."
QString Failed(const QString& operation, const QString& reason);  // operation + "失败：" + reason
QString SendFailed();                                             // "发送命令失败"
QString NoReply();                                                // "接收响应失败"
QString Heading(const QString& operation);                        // "【" + operation + "】"
}  // namespace msg

// How a command differs from the plain transaction.
struct CommandStyle {
  QString operation;  // the name in its messages, e.g. "参数设置命令"
  QString heading;    // empty: the operation between "【" and "】"
  int firstWaitMs = link::frame::kFirstWaitMs;
  int nextWaitMs = link::frame::kNextWaitMs;
  bool payloadMustBeOne = false;  // the reply's one payload byte must be 1
  bool recordHeading = true;
  bool recordFrames = true;  // "发送：" and "接收：" lines
};

enum class Exchanged { Accepted, SendFailed, NoReply };

// Builds the frame at offset 0 of the frame buffer, sends it and waits for a
// 6-byte reply echoing code, recording what the style asks for. Shows nothing.
// A Cancel asked for while the desktop offers it ends the wait at once, as
// NoReply; the desktop still says Cancel was asked for.
Exchanged ExchangeFrame(Bench& bench, const CommandStyle& style, uint8_t code, std::span<const uint8_t> payload);

// One action on the port: opened on construction (reporting a port that
// cannot be opened), closed with a blank record line when it ends.
//
//   Transaction t(bench, style);
//   if (!t.IsOpen()) return;
//   if (!t.Exchange(code, payload)) return;   // failure already shown
//   ... update the window from t.Reply() ...
//   t.Succeed();
class Transaction {
 public:
  Transaction(Bench& bench, CommandStyle style);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  bool IsOpen() const { return port_.IsOpen(); }
  // Sends one frame and awaits its reply; on failure shows the operation's
  // failure message and returns false.
  bool Exchange(uint8_t code, std::span<const uint8_t> payload);
  void Succeed();
  void Fail(const QString& reason);
  // Closes the port and records the blank line now rather than at the end.
  void Close();

  Bench& bench() { return bench_; }
  const CommandStyle& style() const { return style_; }
  const uint8_t* Reply() const { return bench_.frames.data(); }

 private:
  Bench& bench_;
  CommandStyle style_;
  OpenedPort port_;
};

// The whole plain transaction for one frame; true when the chip accepted it.
bool RunCommand(Bench& bench, const CommandStyle& style, uint8_t code, std::span<const uint8_t> payload);

}  // namespace osd::command
