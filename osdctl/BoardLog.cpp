/*
 * Creates a new record file for a board and writes its lines. Open tries one name after another
 * from BoardLogName and lets the exclusive create decide whether a name is free, so two runs
 * cannot both take it. The object owns the stream, and Stream() only lends it, so Close must come
 * after the last write through either.
 */
#include "osdctl/BoardLog.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>

#include "osdctl/StandardStreams.h"

namespace osd::osdctl {

namespace {

constexpr int kMaxAttempts = 100;
constexpr qsizetype kMaxPart = 64;

bool Allowed(QChar c) {
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
         (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('@') ||
         c == QLatin1Char('+') || c == QLatin1Char('-');
}

// A part of the name: every other character becomes "-", and it never starts
// with a dot.
QString NamePart(const QString& text) {
  // Slashes are replaced before leading dots go: "../x y" becomes "..-x-y", then "-x-y". Text of
  // dots alone ends up empty, which the caller has to handle.
  QString part = text.left(kMaxPart);
  for (QChar& c : part)
    if (!Allowed(c)) c = QLatin1Char('-');
  while (part.startsWith(QLatin1Char('.'))) part.remove(0, 1);
  return part;
}

}  // namespace

QString BoardLogName(const QDateTime& start, const QString& port, const QString& identity, int attempt) {
  // "/dev/ttyUSB0" gives "ttyUSB0", while "COM3" stays as it is. If nothing is left, "port" stands
  // in.
  const QString portPart = NamePart(port.contains(QLatin1Char('/')) ? QFileInfo(port).fileName() : port);
  QString name = start.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1Char('_') +
                 (portPart.isEmpty() ? QStringLiteral("port") : portPart);
  const QString identityPart = NamePart(identity);
  if (!identityPart.isEmpty()) name += QLatin1Char('_') + identityPart;
  if (attempt > 1) name += QStringLiteral("-%1").arg(attempt);
  return name + QStringLiteral(".log");
}

std::unique_ptr<BoardLog> BoardLog::Open(const QString& folder, const QDateTime& start, const QString& port,
                                         const QString& identity, QString& error) {
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    const QString path = QDir(folder).filePath(BoardLogName(start, port, identity, attempt));
    // O_EXCL: never an existing file, nor where a link points.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Only a taken name is worth another attempt; other errors, such as a missing folder, end the
    // search at once.
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      error = QCoreApplication::translate("osdctl", "无法建立记录文件 %1：%2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
      return nullptr;
    }
    // On success the stream owns fd and fclose closes it; on failure fd is still ours to close.
    std::FILE* stream = ::fdopen(fd, "w");
    if (!stream) {
      ::close(fd);
      error = QCoreApplication::translate("osdctl", "无法写入记录文件 %1").arg(path);
      return nullptr;
    }
    return std::unique_ptr<BoardLog>(new BoardLog(stream, path));
  }
  error = QCoreApplication::translate("osdctl", "%1 中本端口这一秒开始的记录文件已有 %2 个").arg(folder).arg(kMaxAttempts);
  return nullptr;
}

BoardLog::~BoardLog() { Close(); }

void BoardLog::Line(const QString& text) {
  if (!stream_) return;
  std::fprintf(stream_, "%s\n", text.toUtf8().constData());
  FlushOutput(stream_);
}

bool BoardLog::Close() {
  if (!stream_) return true;
  // The error flag has to be read before fclose, which frees the stream. fclose also writes out
  // what is still buffered and can fail by itself, so both results count.
  const bool written = !std::ferror(stream_);
  const bool closed = std::fclose(stream_) == 0;
  // Makes a second Close, such as the destructor's, do nothing and return true, and makes Line
  // drop later text.
  stream_ = nullptr;
  return written && closed;
}

}  // namespace osd::osdctl
