/*
 * Checks the order in which PortMap settles a name: a pin first, then an entry in the folder, then
 * the system's ports by number.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "link/PortMap.h"

using namespace osd::link;

TEST(PortMap, APinnedNameIsItsDeviceWhateverTheFolderHoldsAndTheOthersKeepTheirRule) {
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::link("/dev/null", dir.filePath("COM1")));
  ASSERT_TRUE(QFile::link("/dev/null", dir.filePath("COM2")));
  PortMap map(dir.path(), [] { return QStringList{"/dev/ttyUSB0", "/dev/ttyS0", "/dev/ttyS1"}; });
  map.Pin("COM1", "/dev/pts/7");

  EXPECT_EQ(map.Resolve("COM1"), "/dev/pts/7");
  EXPECT_EQ(map.Resolve("COM2"), dir.filePath("COM2"));
  // With neither pin nor link, the number picks the third system port.
  EXPECT_EQ(map.Resolve("COM3"), "/dev/ttyS1");
  ASSERT_TRUE(QFile::remove(dir.filePath("COM1")));
  EXPECT_EQ(map.Resolve("COM1"), "/dev/pts/7");
}
