/*
 * Marks a serial device as in use through a lock file that holds a process number. Take drops our
 * earlier file, looks in every folder for a live owner, clears what is left and then tries the
 * folders in order until one accepts a new file. held_ remembers that one path, and Release acts
 * on it alone.
 */
#include "link/PortLock.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "link/RegularFile.h"

namespace osd::link {

namespace {

// The largest number a process can have.
constexpr long kLargestProcess = 0x3fffffff;

// Signal 0 delivers nothing and only tests for the process; EPERM means it exists but belongs to
// another user.
bool IsAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

bool NamesLiveProgram(const QString& path) {
  const pid_t owner = PortLock::OwnerOf(path);
  return owner > 0 && IsAlive(owner);
}

enum class Made { Ours, Taken, Failed };

Made MakeOwnFile(const QString& path) {
  // O_EXCL makes the open fail when the name exists, even as a dangling link, so success means the
  // file is ours.
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return errno == EEXIST ? Made::Taken : Made::Failed;
  // Process 1234 becomes six spaces, the four digits and a newline, 11 bytes.
  const QByteArray text = QByteArray::number(::getpid()).rightJustified(10, ' ') + '\n';
  const bool written = ::write(fd, text.constData(), text.size()) == text.size();
  ::close(fd);
  if (written) return Made::Ours;
  ::unlink(QFile::encodeName(path).constData());
  return Made::Failed;
}

}  // namespace

PortLock::PortLock(QStringList folders) : folders_(std::move(folders)) {}

QStringList PortLock::SystemLockFolders() {
  QStringList folders{QStringLiteral("/run/lock")};
  const QString var = QStringLiteral("/var/lock");
  // When neither folder exists both canonical paths are empty and so equal, which leaves /run/lock
  // alone.
  if (QFileInfo(var).canonicalFilePath() != QFileInfo(folders.first()).canonicalFilePath()) folders << var;
  return folders;
}

QString PortLock::FileName(const QString& device) {
  const QFileInfo info(device);
  // The canonical path of a missing device is empty, so its absolute path supplies the name.
  const QString real = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
  const QString dev = QStringLiteral("/dev/");
  QString name = real.startsWith(dev) ? real.mid(dev.size()) : QFileInfo(real).fileName();
  return QStringLiteral("LCK..") + name.replace(QLatin1Char('/'), QLatin1Char('_'));
}

pid_t PortLock::OwnerOf(const QString& path) {
  QFile file(path);  // a FIFO of that name must not hang us
  if (!OpenRegularFile(file)) return 0;
  bool ok = false;
  const long pid = file.readLine(64).trimmed().toLong(&ok);
  // Zero and negative numbers mean process groups to kill, so they must not pass as an owner.
  return ok && pid > 0 && pid <= kLargestProcess ? static_cast<pid_t>(pid) : 0;
}

QStringList PortLock::Paths(const QString& device) const {
  const QString name = FileName(device);
  QStringList paths;
  for (const QString& folder : folders_) paths << QDir(folder).filePath(name);
  return paths;
}

bool PortLock::HeldByLiveProgram(const QString& device) const {
  for (const QString& path : Paths(device))
    if (NamesLiveProgram(path)) return true;
  return false;
}

bool PortLock::Take(const QString& device) {
  // Has to come first: a file still naming this process would count as held by a live program.
  Release();
  if (HeldByLiveProgram(device)) return false;
  const QStringList paths = Paths(device);
  for (const QString& path : paths) ::unlink(QFile::encodeName(path).constData());  // left by the dead
  for (const QString& path : paths) {
    switch (MakeOwnFile(path)) {
      case Made::Ours:
        held_ = path;
        return true;
      case Made::Taken:
        // By another program just now; or the file of a dead program that
        // we were not allowed to remove, which holds nobody.
        if (NamesLiveProgram(path)) return false;
        break;
      case Made::Failed:
        break;
    }
  }
  // Without a file held_ stays empty, so Release has nothing to remove.
  return true;
}

void PortLock::Release() {
  if (held_.isEmpty()) return;
  // The file is read again, since another program may have put its own in its place.
  if (OwnerOf(held_) == ::getpid()) ::unlink(QFile::encodeName(held_).constData());
  held_.clear();
}

}  // namespace osd::link
