#include "link/PortHolder.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "link/PortLock.h"

namespace osd::link {

namespace {

using Folder = std::unique_ptr<DIR, int (*)(DIR*)>;

Folder OpenFolder(const QString& path) { return {::opendir(QFile::encodeName(path).constData()), ::closedir}; }

// A process's entry in the process folder is its decimal number.
int ProcessNumber(const char* name) {
  int pid = 0;
  for (const char* c = name; *c; ++c) {
    if (*c < '0' || *c > '9' || pid > 100'000'000) return 0;
    pid = pid * 10 + (*c - '0');
  }
  return pid;
}

QString ProcessFolder(const QString& procFolder, int pid) {
  return procFolder + QLatin1Char('/') + QString::number(pid);
}

bool IsRunning(const QString& procFolder, int pid) { return QFileInfo::exists(ProcessFolder(procFolder, pid)); }

QString CommandName(const QString& procFolder, int pid) {
  QFile comm(ProcessFolder(procFolder, pid) + QStringLiteral("/comm"));
  if (!comm.open(QIODevice::ReadOnly)) return {};
  return QString::fromLocal8Bit(comm.readLine(64)).trimmed();
}

PortHolder Named(const QString& procFolder, int pid, bool guessed = false) {
  return {pid, CommandName(procFolder, pid), guessed};
}

// Two names of one device: the same character device wherever its node is,
// else the same file.
bool SameFile(const struct stat& a, const struct stat& b) {
  if (S_ISCHR(a.st_mode) && S_ISCHR(b.st_mode)) return a.st_rdev == b.st_rdev;
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool HasOpen(DIR* descriptors, const struct stat& device) {
  while (const dirent* entry = ::readdir(descriptors)) {
    if (entry->d_name[0] == '.') continue;
    struct stat opened {};
    // The descriptor's entry leads to the file it has open.
    if (::fstatat(::dirfd(descriptors), entry->d_name, &opened, 0) == 0 && SameFile(opened, device)) return true;
  }
  return false;
}

struct OpenFileScan {
  int pid = 0;
  bool someHidden = false;  // a process whose descriptors we may not see
};

OpenFileScan ScanOpenFiles(const QString& procFolder, const struct stat& device) {
  OpenFileScan scan;
  const Folder processes = OpenFolder(procFolder);
  if (!processes) return scan;
  const int self = static_cast<int>(::getpid());
  while (const dirent* entry = ::readdir(processes.get())) {
    const int pid = ProcessNumber(entry->d_name);
    if (pid <= 0 || pid == self) continue;
    const Folder descriptors = OpenFolder(ProcessFolder(procFolder, pid) + QStringLiteral("/fd"));
    if (!descriptors) {
      scan.someHidden = scan.someHidden || errno == EACCES || errno == EPERM;
      continue;
    }
    if (HasOpen(descriptors.get(), device)) {
      scan.pid = pid;
      return scan;
    }
  }
  return scan;
}

// The process holding a lock (flock, as this tool and flock(1) take) on
// device, from the kernel's table of locks: "1: FLOCK ADVISORY WRITE 812
// 00:05:87 0 EOF", the file as major:minor (hex) of its file system and inode.
int LockingProcess(const QString& procFolder, const struct stat& device) {
  QFile locks(procFolder + QStringLiteral("/locks"));
  if (!locks.open(QIODevice::ReadOnly)) return 0;
  const QByteArray file = QByteArray::number(major(device.st_dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(minor(device.st_dev), 16).rightJustified(2, '0') + ':' +
                          QByteArray::number(static_cast<qulonglong>(device.st_ino));
  // Files of /proc have no size: read to the end rather than ask for it.
  for (const QByteArray& line : locks.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    // A waiter's line has "->" after the number.
    if (fields.size() < 6 || fields[1] == "->" || fields[5] != file) continue;
    bool ok = false;
    const int pid = fields[4].toInt(&ok);
    if (ok && pid > 0) return pid;
  }
  return 0;
}

int RunningProcessNamed(const QString& procFolder, const QString& name) {
  const Folder processes = OpenFolder(procFolder);
  if (!processes) return 0;
  while (const dirent* entry = ::readdir(processes.get())) {
    const int pid = ProcessNumber(entry->d_name);
    if (pid > 0 && CommandName(procFolder, pid) == name) return pid;
  }
  return 0;
}

}  // namespace

PortHolder LockFileHolder(const QString& device, const QStringList& lockFolders, const QString& procFolder) {
  const QString name = PortLock::FileName(device);
  for (const QString& folder : lockFolders) {
    const int pid = PortLock::OwnerOf(QDir(folder).filePath(name));
    if (pid > 0 && IsRunning(procFolder, pid)) return Named(procFolder, pid);
  }
  return {};
}

PortHolder FindPortHolder(const QString& device, const QStringList& lockFolders, const QString& procFolder) {
  if (PortHolder holder = LockFileHolder(device, lockFolders, procFolder); holder.Found()) return holder;
  struct stat target {};
  if (::stat(QFile::encodeName(device).constData(), &target) != 0) return {};
  // The far end of a pseudo-terminal keeps it open too: a lock tells the
  // holder from it.
  if (const int pid = LockingProcess(procFolder, target); pid > 0) return Named(procFolder, pid);
  const OpenFileScan scan = ScanOpenFiles(procFolder, target);
  if (scan.pid > 0) return Named(procFolder, scan.pid);
  if (!scan.someHidden) return {};
  const int modemManager = RunningProcessNamed(procFolder, kModemManager);
  return modemManager > 0 ? Named(procFolder, modemManager, true) : PortHolder{};
}

}  // namespace osd::link
