#pragma once
#include <linux/perf_event.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <cstdint>

// Counts the system calls of the thread that made it, through the kernel's
// system-call tracepoint. Where that is closed to us it counts the read and
// write calls of /proc/thread-self/io instead, and says so in what().
class SyscallCounter {
 public:
  SyscallCounter() {
    QFile id(QStringLiteral("/sys/kernel/tracing/events/raw_syscalls/sys_enter/id"));
    if (!id.open(QIODevice::ReadOnly)) return;
    perf_event_attr attr{};
    attr.type = PERF_TYPE_TRACEPOINT;
    attr.size = sizeof attr;
    attr.config = id.readAll().trimmed().toULongLong();
    fd_ = static_cast<int>(::syscall(SYS_perf_event_open, &attr, 0, -1, -1, 0));
  }
  ~SyscallCounter() {
    if (fd_ >= 0) ::close(fd_);
  }
  SyscallCounter(const SyscallCounter&) = delete;
  SyscallCounter& operator=(const SyscallCounter&) = delete;

  const char* what() const { return fd_ >= 0 ? "system calls" : "read and write calls"; }

  int64_t Count() const {
    if (fd_ >= 0) {
      uint64_t count = 0;
      return ::read(fd_, &count, sizeof count) == sizeof count ? static_cast<int64_t>(count) : 0;
    }
    QFile io(QStringLiteral("/proc/thread-self/io"));
    if (!io.open(QIODevice::ReadOnly)) return 0;
    int64_t calls = 0;
    for (const QByteArray& line : io.readAll().split('\n'))
      if (line.startsWith("syscr:") || line.startsWith("syscw:")) calls += line.mid(6).trimmed().toLongLong();
    return calls;
  }

 private:
  int fd_ = -1;
};
