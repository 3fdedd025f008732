/*
 * Guards the three standard streams at start, flushes them during the run and turns a failed write
 * into the exit status at the end.
 */
#include "osdctl/StandardStreams.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "osdctl/Osdctl.h"

namespace osd::osdctl {

namespace {

// Opened for reading only: every write to it fails with EBADF.
void TakePlaceOf(int fd) {
  const int placeholder = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  // open takes the lowest free number, which is often fd itself; the placeholder is then already
  // in place and must stay open.
  if (placeholder < 0 || placeholder == fd) return;
  ::dup2(placeholder, fd);
  ::close(placeholder);
}

// Why the first write to standard output failed; 0 while none has.
int outputError = 0;

}  // namespace

void GuardStandardStreams() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) TakePlaceOf(fd);
  std::signal(SIGPIPE, SIG_IGN);
}

bool FlushOutput(std::FILE* stream) {
  // Cleared so that an older error is not recorded as the reason.
  errno = 0;
  const bool flushed = std::fflush(stream) == 0;
  if (!flushed && stream == stdout && outputError == 0) outputError = errno;
  // The stream's error flag stays set, so a write that failed earlier still counts after a clean
  // flush.
  return flushed && !std::ferror(stream);
}

void PrintLine(std::FILE* stream, const QString& line) {
  std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
  FlushOutput(stream);
}

int FinishOutput(int status) {
  const bool outFlushed = FlushOutput(stdout);
  if (!outFlushed) {
    std::fprintf(stderr, "osdctl: writing standard output failed%s%s\n", outputError ? ": " : "",
                 outputError ? std::strerror(outputError) : "");
  }
  const bool errFlushed = FlushOutput(stderr);
  // A status that already tells of a failure is kept.
  return status == kSucceeded && !(outFlushed && errFlushed) ? kChipOrLineFailed : status;
}

}  // namespace osd::osdctl
