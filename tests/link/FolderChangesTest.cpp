#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "link/FolderChanges.h"

using osd::link::FolderChanges;

namespace {

bool Touch(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly);
}

// An adapter's node appearing, being renamed or going away is a change; a
// quiet folder, or a file written in place, is none.
TEST(FolderChanges, EntriesMadeRenamedOrRemovedAreChangesUntilAsked) {
  QTemporaryDir dir;
  const QDir folder(dir.path());
  FolderChanges changes(dir.path());
  EXPECT_TRUE(changes.ChangedSinceAsked());  // nothing is known yet
  EXPECT_FALSE(changes.ChangedSinceAsked());

  ASSERT_TRUE(Touch(folder.filePath("ttyUSB0")));
  EXPECT_TRUE(changes.ChangedSinceAsked());
  EXPECT_FALSE(changes.ChangedSinceAsked());

  ASSERT_TRUE(Touch(folder.filePath("ttyUSB0")));  // written again, still there
  EXPECT_FALSE(changes.ChangedSinceAsked());

  ASSERT_TRUE(QFile::rename(folder.filePath("ttyUSB0"), folder.filePath("ttyUSB1")));
  EXPECT_TRUE(changes.ChangedSinceAsked());

  ASSERT_TRUE(QFile::remove(folder.filePath("ttyUSB1")));
  EXPECT_TRUE(changes.ChangedSinceAsked());
  EXPECT_FALSE(changes.ChangedSinceAsked());
}

TEST(FolderChanges, AFolderThatCannotBeWatchedAlwaysChanged) {
  FolderChanges changes(QStringLiteral("/no/such/folder"));
  EXPECT_TRUE(changes.ChangedSinceAsked());
  EXPECT_TRUE(changes.ChangedSinceAsked());
}

}  // namespace
