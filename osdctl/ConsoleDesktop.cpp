#include "osdctl/ConsoleDesktop.h"

#include <QString>
#include <unistd.h>

#include "osdctl/Interrupt.h"

namespace osd::osdctl {

namespace {

constexpr int kBarWidth = 40;

}  // namespace

ConsoleDesktop::ConsoleDesktop(StoppablePort& port, std::FILE* progressTo)
    : port_(port), progressTo_(progressTo && ::isatty(::fileno(progressTo)) ? progressTo : nullptr) {}

QString ConsoleDesktop::OpenFileDialog(const QString&, command::FileKind) { return {}; }

void ConsoleDesktop::MessageBox(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

bool ConsoleDesktop::AskOkCancel(const QString&) { return false; }

void ConsoleDesktop::ShowProgress(int percent) {
  if (!progressTo_) return;
  if (percent < 0) {
    // Wipes the bar, so what follows starts on a clean line.
    if (progressShown_) std::fprintf(progressTo_, "\r\033[K");
    progressShown_ = false;
  } else {
    const int filled = kBarWidth * percent / 100;
    std::fprintf(progressTo_, "\r[%s%s] %3d%%", QByteArray(filled, '#').constData(),
                 QByteArray(kBarWidth - filled, ' ').constData(), percent);
    progressShown_ = true;
  }
  std::fflush(progressTo_);
}

bool ConsoleDesktop::CancelRequested() { return cancelOffered_ && Interrupted(); }

void ConsoleDesktop::StopOnInterrupt() {
  // A download that offers Cancel stops by itself after the block in flight.
  if (Interrupted() && !cancelOffered_ && !port_.Stopped()) port_.Stop();
}

}  // namespace osd::osdctl
