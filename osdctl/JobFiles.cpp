/*
 * Copies the files a run sends into a temporary folder and computes the run's fingerprint in the
 * same pass. The constructor hashes the job text first, then CopyFile feeds each chunk both to the
 * hash and to the copy. The folder belongs to the JobFiles object, so that object must outlive
 * every use of the steps' file names.
 */
#include "osdctl/JobFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <optional>

#include "link/RegularFile.h"

namespace osd::osdctl {

namespace {

constexpr qint64 kChunk = 64 * 1024;

// Reads source whole into copy (a new file), adding its length and bytes to
// hash. Why it could not, else nothing.
std::optional<QString> CopyFile(const QString& source, const QString& copy, QCryptographicHash& hash) {
  QFile in(source);
  if (!link::OpenRegularFile(in)) return QCoreApplication::translate("osdctl", "无法读取 %1（不存在、不是文件或无权读取）").arg(source);
  const qint64 size = in.size();
  if (size > JobFiles::kLargestFile)
    return QCoreApplication::translate("osdctl", "%1 超过 16M 字节，大于任何命令发送的文件").arg(source);
  QFile out(copy);
  if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    return QCoreApplication::translate("osdctl", "无法保存 %1 的副本：%2").arg(source, out.errorString());
  hash.addData(FingerprintLength(size));
  qint64 total = 0;
  // Reads on once size is reached, so that a file that has grown pushes total past size and is
  // refused below, as is one that has shrunk.
  while (total <= size) {
    const QByteArray chunk = in.read(kChunk);
    if (chunk.isEmpty()) break;
    total += chunk.size();
    hash.addData(chunk);
    if (out.write(chunk) != chunk.size()) return QCoreApplication::translate("osdctl", "无法保存 %1 的副本：%2").arg(source, out.errorString());
  }
  if (total != size) return QCoreApplication::translate("osdctl", "%1 在读取时被修改").arg(source);
  if (!out.flush()) return QCoreApplication::translate("osdctl", "无法保存 %1 的副本：%2").arg(source, out.errorString());
  return std::nullopt;
}

}  // namespace

// A length of 258 becomes six zero bytes, then 1 and 2.
QByteArray FingerprintLength(qint64 length) {
  QByteArray bytes(8, '\0');
  qToBigEndian<quint64>(static_cast<quint64>(length), bytes.data());
  return bytes;
}

JobFiles::JobFiles(std::vector<JobStep>& steps, const QByteArray& jobText)
    : folder_(std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("osdctl-job-XXXXXX")))) {
  if (!folder_->isValid()) {
    error_ = QCoreApplication::translate("osdctl", "无法建立存放作业文件的文件夹：%1").arg(folder_->errorString());
    return;
  }
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(FingerprintLength(jobText.size()));
  hash.addData(jobText);
  int copies = 0;
  for (JobStep& step : steps) {
    if (!SendsFile(step.invocation.command)) continue;
    const QString& source = step.invocation.file;
    // The number keeps equal names apart: a/x.bmp and b/x.bmp become 1-x.bmp and 2-x.bmp.
    const QString copy = folder_->filePath(QStringLiteral("%1-%2").arg(++copies).arg(QFileInfo(source).fileName()));
    if (const std::optional<QString> why = CopyFile(source, copy, hash)) {
      if (error_.isEmpty()) error_ = OnJobLine(step.line, *why);
      continue;
    }
    // source refers to this same string, so it no longer names the original after this.
    step.invocation.file = copy;
  }
  // A failed copy may have left part of its data in the hash, so no fingerprint is given then.
  if (error_.isEmpty()) fingerprint_ = QString::fromLatin1(hash.result().toHex());
}

}  // namespace osd::osdctl
