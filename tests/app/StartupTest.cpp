/*
 * Checks how the program starts and which failures end it. Most tests build a WindowFixture, whose
 * construction runs the startup steps, and then read the termination flag, the messages the
 * scripted desktop collected and the files left in the folder. Failures come from guard objects
 * that replace the precise counter or TMPDIR, and these have to be declared before the fixture to
 * be in force while it is built. The last test calls RunOsdBench itself and checks its exit code.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "WindowFixture.h"
#include "app/ImagePage.h"
#include "app/PageContext.h"
#include "app/Startup.h"
#include "link/PreciseDelay.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::app;

namespace {

// Both calls report failure and leave the output argument untouched.
class NoCounter : public PreciseCounter {
 public:
  bool Frequency(int64_t&) const override { return false; }
  bool Now(int64_t&) const override { return false; }
};

// Installs a counter that cannot be read for the life of the object.
struct WithoutPreciseTimer {
  NoCounter counter;
  WithoutPreciseTimer() { SetPreciseCounter(&counter); }
  // Runs before the counter member is destroyed, so later tests are not left with a pointer to it.
  ~WithoutPreciseTimer() { SetPreciseCounter(nullptr); }
};

}  // namespace

TEST(Startup, SetsListsAndCornersAndRemovesTheTemporaryPicture) {
  WindowFixture f;
  EXPECT_FALSE(f.window->TerminationRequested());
  EXPECT_TRUE(f.desktop.messages.isEmpty());
  EXPECT_EQ(f.Find<QComboBox>("ComboCircleRadius")->currentText(), QStringLiteral("10"));
  EXPECT_EQ(f.Find<QComboBox>("ComboDmaBreak")->currentText(), QStringLiteral("0"));
  EXPECT_EQ(f.Find<QComboBox>("ComboDmaContinue")->currentText(), QStringLiteral("1"));
  EXPECT_EQ(f.Find<QLineEdit>("EditImageWidth")->text(), QStringLiteral("40"));
  EXPECT_EQ(f.Find<QLineEdit>("EditImageHeight")->text(), QStringLiteral("40"));
  EXPECT_EQ(f.Find<ImagePage>("TabImage")->PreviewBitmap().size(), QSize(40, 40));
  EXPECT_FALSE(QFile::exists(f.window->Context().AppDirectory() + QStringLiteral("ImageOsd.bmp")));
  // The fixture's folder must be empty as well: the preview leaves no file behind there.
  EXPECT_TRUE(QDir(f.folder.path()).isEmpty());
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), f.window->windowTitle());
  EXPECT_FALSE(f.link.IsOpen());
}

TEST(Startup, WithoutAPreciseTimerTheProgramEnds) {
  WithoutPreciseTimer noTimer;
  WindowFixture f;
  EXPECT_TRUE(f.window->TerminationRequested());
  EXPECT_EQ(f.desktop.messages, QStringList{QStringLiteral("系统没有精确定时器，程序异常终止！")});
  // The steps after the check did not run: no preview was made.
  EXPECT_TRUE(f.Find<ImagePage>("TabImage")->PreviewBitmap().isNull());
  EXPECT_TRUE(QDir(f.folder.path()).isEmpty());
}

// Sets TMPDIR for the life of the object.
struct WithTemporaryFolder {
  // Read before the constructor body changes the variable, so it holds the earlier value.
  QByteArray before = qgetenv("TMPDIR");
  explicit WithTemporaryFolder(const QString& folder) { qputenv("TMPDIR", folder.toLocal8Bit()); }
  // A null value means the variable was not set, so it is removed again instead of being set to
  // empty text.
  ~WithTemporaryFolder() { before.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", before); }
};

TEST(Startup, APreviewThatCannotBeWrittenEndsTheProgram) {
  QTemporaryDir base;
  // A folder that does not exist cannot be written, even by root.
  WithTemporaryFolder missing(base.filePath(QStringLiteral("missing")));
  WindowFixture f;
  EXPECT_TRUE(f.window->TerminationRequested());
  EXPECT_EQ(f.desktop.messages, QStringList{QStringLiteral("初始化演示图象失败！")});
  // The failed write must not fall back to the program's own folder.
  EXPECT_TRUE(QDir(f.folder.path()).isEmpty());
}

TEST(Startup, StartsInAFolderItCannotWriteAndLeavesItsFilesAlone) {
  // The target lives in a second folder, which stays writable, so only the program's restraint
  // protects it.
  QTemporaryDir outside;
  const QString target = outside.filePath(QStringLiteral("precious.bmp"));
  QFile precious(target);
  ASSERT_TRUE(precious.open(QIODevice::WriteOnly));
  precious.write("keep me");
  precious.close();

  QTemporaryDir folder;
  // Bears the name ImageOsd.bmp: writing to that name would go through the link into precious.bmp,
  // and deleting it would take the link away.
  const QString link = folder.filePath(QStringLiteral("ImageOsd.bmp"));
  ASSERT_TRUE(QFile::link(target, link));
  // Read-only (root writes there all the same: the link shows nothing was).
  ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
  WindowFixture f(osd::app::AppDirectoryFrom(folder.path()));
  // Write permission comes back once the start is over, so that QTemporaryDir can remove the
  // folder's contents.
  QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  EXPECT_FALSE(f.window->TerminationRequested());
  EXPECT_TRUE(f.desktop.messages.isEmpty());
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
  ASSERT_TRUE(precious.open(QIODevice::ReadOnly));
  EXPECT_EQ(precious.readAll(), "keep me");
  // QDir::System adds broken links and special files to the list, so a leftover of that kind would
  // show too.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList{QStringLiteral("ImageOsd.bmp")});

  // Nor does a working folder that is gone stop the start.
  WindowFixture gone(QDir::toNativeSeparators(outside.path() + QStringLiteral("/missing/")));
  EXPECT_FALSE(gone.window->TerminationRequested());
}

TEST(Startup, AFailedCheckAfterTheFirstPaintEndsTheRunWithFailure) {
  WithoutPreciseTimer noTimer;
  ScriptedLink link;
  ScriptedDesktop desktop;
  QTemporaryDir folder;
  // Takes plain pointers to the link and the desktop, which are declared earlier and so outlive
  // the run.
  WindowSetup setup{folder.path() + QStringLiteral("/"), &link, {}, &desktop};
  // Would stay in the event loop if the failure did not end it.
  EXPECT_EQ(RunOsdBench(*qApp, setup), 1);
  EXPECT_EQ(desktop.messages, QStringList{QStringLiteral("系统没有精确定时器，程序异常终止！")});
}
