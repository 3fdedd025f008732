#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>

#include "WaitFor.h"

// One run of the osdctl program: its exit status (-1 when a signal ended
// it) and what it printed.
struct Ran {
  int status = -1;
  QString out;
  QString err;
};

inline Ran Finished(QProcess& process) {
  EXPECT_TRUE(process.waitForFinished(60000));
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Starts osdctl in folder (the test's own when empty).
inline void Start(QProcess& process, const QStringList& arguments, const QString& folder = {}) {
  process.setProgram(QStringLiteral(OSDCTL_PROGRAM));
  process.setArguments(arguments);
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  process.start();
  EXPECT_TRUE(process.waitForStarted());
}

inline Ran Osdctl(const QStringList& arguments, const QString& folder = {}) {
  QProcess process;
  Start(process, arguments, folder);
  return Finished(process);
}
