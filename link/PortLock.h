#pragma once
#include <QString>
#include <QStringList>
#include <sys/types.h>

namespace osd::link {

// The lock file serial programs agree on: LCK..ttyUSB0 in /run/lock while a
// program uses /dev/ttyUSB0, holding its process number as decimal text.
// Terminal programs and Qt Serial Port look for it, and it tells a port
// held by a live program from a mark a dead one left behind.
class PortLock {
 public:
  // The folders looked in; the file is made in the first that takes it.
  explicit PortLock(QStringList folders = SystemLockFolders());
  ~PortLock() { Release(); }
  PortLock(const PortLock&) = delete;
  PortLock& operator=(const PortLock&) = delete;

  // False when a lock file of device names a live process. Otherwise removes
  // any file left by a dead one and makes ours; where no folder takes it
  // (none writable, or a dead program's file that we may not remove, as in
  // a sticky folder another user wrote it to) the port is used without one:
  // the caller's flock on the device is what keeps others out then.
  bool Take(const QString& device);
  // Removes our file, if we made one.
  void Release();
  // Our file while we hold one; empty otherwise.
  const QString& HeldPath() const { return held_; }
  // True when a lock file of device names a live process.
  bool HeldByLiveProgram(const QString& device) const;

  // /run/lock, and /var/lock when it is another folder.
  static QStringList SystemLockFolders();
  // "LCK.." and the device's name under /dev, a "/" in it made "_"
  // (/dev/ttyUSB0: LCK..ttyUSB0; /dev/pts/3: LCK..pts_3), links followed.
  static QString FileName(const QString& device);
  // The owner's process number: the first line of the lock file at path as
  // whitespace-padded decimal (the "%10d\n" of terminal programs; Qt's lock
  // files start the same way); 0 when the file is missing, is no regular
  // file or says something else.
  static pid_t OwnerOf(const QString& path);

 private:
  QStringList Paths(const QString& device) const;

  QStringList folders_;
  QString held_;
};

}  // namespace osd::link
