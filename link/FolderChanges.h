#pragma once
#include <QString>

namespace osd::link {

// Tells whether entries were made, removed or renamed in one folder (not its
// subfolders), as when an adapter's device node appears in /dev. Watched with
// inotify; where no watch can be set every question is answered yes, so a
// caller that relists on a change never misses one.
class FolderChanges {
 public:
  explicit FolderChanges(const QString& folder);
  ~FolderChanges();
  FolderChanges(const FolderChanges&) = delete;
  FolderChanges& operator=(const FolderChanges&) = delete;

  // True the first time, and afterwards when the folder changed since the
  // last call. Never blocks.
  bool ChangedSinceAsked();

 private:
  int fd_ = -1;
  bool asked_ = false;
};

}  // namespace osd::link
