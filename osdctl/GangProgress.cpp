/*
 * Draws one line per board and redraws the block in place by moving the cursor up over it. Each
 * redraw measures speed from the bytes sent since the previous one, so the byte counts and the
 * timer advance together. Without a terminal both drawing methods return at once.
 */
#include "osdctl/GangProgress.h"

#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>

#include "osdctl/TerminalText.h"

namespace osd::osdctl {

GangProgress::GangProgress(std::FILE* to, const std::vector<std::unique_ptr<Board>>& boards)
    : to_(to && ::isatty(::fileno(to)) ? to : nullptr), boards_(boards), lastBytes_(boards.size(), 0) {
  sinceLast_.start();
}

QString GangProgress::LineOf(size_t board, double seconds) {
  const Board& b = *boards_[board];
  const int64_t bytes = b.BytesSent();
  // With 2400 more bytes after 0.2 seconds this gives 12000 bytes a second; zero elapsed time
  // gives 0 instead of dividing by it.
  const double perSecond = seconds > 0 ? (bytes - lastBytes_[board]) / seconds : 0;
  lastBytes_[board] = bytes;
  const QString percent = b.Done()           ? OutcomeText(b.Report().outcome)
                          : b.Percent() >= 0 ? QStringLiteral("%1%").arg(b.Percent(), 3)
                                             : QStringLiteral("  -");
  return QCoreApplication::translate("osdctl", "%1  %2  %3 字节/秒")
      .arg(b.Report().port)
      .arg(PadTo(percent, 6))
      .arg(qRound64(perSecond), 7);
}

void GangProgress::Update() {
  if (!to_) return;
  const double seconds = sinceLast_.restart() / 1000.0;
  QByteArray text;
  if (shown_) text += QByteArrayLiteral("\033[") + QByteArray::number(boards_.size()) + 'A';
  // Cut to 79 columns so that a line does not wrap at 80, which would make the cursor move above
  // fall short.
  for (size_t i = 0; i < boards_.size(); ++i) text += "\r\033[K" + FitTo(LineOf(i, seconds), 79).toLocal8Bit() + '\n';
  std::fwrite(text.constData(), 1, text.size(), to_);
  std::fflush(to_);
  shown_ = true;
}

void GangProgress::Clear() {
  if (!to_ || !shown_) return;
  std::fprintf(to_, "\033[%zuA\r\033[J", boards_.size());
  std::fflush(to_);
  // The next Update then draws from the cursor's place instead of moving up over other output.
  shown_ = false;
}

}  // namespace osd::osdctl
