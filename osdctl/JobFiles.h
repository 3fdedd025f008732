#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "osdctl/Job.h"

namespace osd::osdctl {

// The files a run sends, each read once into a private folder: the steps are
// pointed at those copies, so every board gets the very bytes the
// fingerprint covers, even if a file is changed or replaced while the boards
// work.
class JobFiles {
 public:
  // The largest file a command sends: an external library for 16 MB.
  static constexpr qint64 kLargestFile = qint64{1} << 24;

  // Copies every file the steps name and points them at the copies. A file
  // that cannot be read or is larger than any command takes stays as named,
  // and Error() says why (the command's own check may say it first).
  JobFiles(std::vector<JobStep>& steps, const QByteArray& jobText);

  // Empty once every file was read; else why the first could not be.
  const QString& Error() const { return error_; }
  // SHA-256 in lower-case hex over the job's text and then each file's
  // bytes, in the order the steps name them, every part preceded by its
  // length as 8 bytes, most significant first (so no byte can move from one
  // part to the next unseen). Empty when a file could not be read.
  const QString& Fingerprint() const { return fingerprint_; }

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  QString error_;
  QString fingerprint_;
};

// The 8-byte length that precedes each part of the fingerprint.
QByteArray FingerprintLength(qint64 length);

}  // namespace osd::osdctl
