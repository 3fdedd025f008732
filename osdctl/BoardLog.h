#pragma once
#include <QDateTime>
#include <QString>
#include <cstdio>
#include <memory>

namespace osd::osdctl {

// The record file of one board for one run, in the folder --log-dir names:
//   20261215-101500_COM3_1a86-7523-A5XK3RJH.log
// (the run's start, the port, the adapter's short name when it has one). A
// file that exists is never opened, whatever it is: a name already taken
// gets -2, -3, ... before ".log".
class BoardLog {
 public:
  // The log, or nothing with error saying why.
  static std::unique_ptr<BoardLog> Open(const QString& folder, const QDateTime& start, const QString& port,
                                        const QString& identity, QString& error);
  ~BoardLog();
  BoardLog(const BoardLog&) = delete;
  BoardLog& operator=(const BoardLog&) = delete;

  std::FILE* Stream() const { return stream_; }
  const QString& Path() const { return path_; }
  void Line(const QString& text);
  // Closes the file; false when a line could not be written.
  bool Close();

 private:
  BoardLog(std::FILE* stream, QString path) : stream_(stream), path_(std::move(path)) {}

  std::FILE* stream_;
  QString path_;
};

// The file name of attempt (1, 2, ...). Port and identity are cut down to
// letters, digits and ". @ + -" (a path to its last part), so no port name
// can lead the file out of its folder or hide it.
QString BoardLogName(const QDateTime& start, const QString& port, const QString& identity, int attempt = 1);

}  // namespace osd::osdctl
