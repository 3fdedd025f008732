#pragma once
#include <QString>
#include <QStringList>

namespace osd::link {

// The program that keeps a port from us.
struct PortHolder {
  int pid = 0;    // 0: nobody was found
  QString name;   // its command name, as ps shows it ("ModemManager")
  // Not seen holding the port: the processes that could be holding it could
  // not all be looked at (other users' processes, without root), and this is
  // a running program known to take fresh serial ports.
  bool guessed = false;

  bool Found() const { return pid > 0; }
  bool operator==(const PortHolder&) const = default;
};

// Who holds device: the live process named by its lock file in lockFolders,
// else the process with a lock on it (procFolder/locks), else a process with
// the device open (found in procFolder/*/fd, as fuser finds it), else, where
// some processes could not be looked at, a running ModemManager as the
// likely one. Opens no device; links in device are followed.
PortHolder FindPortHolder(const QString& device, const QStringList& lockFolders,
                          const QString& procFolder = QStringLiteral("/proc"));

// The live process a lock file of device in lockFolders names; nobody when
// the files are missing or name a process that is gone (procFolder has no
// entry for it).
PortHolder LockFileHolder(const QString& device, const QStringList& lockFolders,
                          const QString& procFolder = QStringLiteral("/proc"));

// ModemManager's service name: it probes every fresh serial port it may.
inline const QString kModemManager = QStringLiteral("ModemManager");

}  // namespace osd::link
