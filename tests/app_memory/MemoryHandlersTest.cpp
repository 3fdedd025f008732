/*
 * Clicks the memory buttons and also runs downloads directly, to check input limits, cancelling
 * and the saved static program. Window uses a scripted desktop, whose queued files and answers
 * take the place of dialogs. The two cancel tests instead build a MainWindow with a null desktop,
 * so the window does its own enabling and key handling, and they press Esc from inside onWrite, in
 * the middle of a command. MakeBench() gives the download functions their access to that window.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QStatusBar>
#include <QTest>

#include "Acknowledgement.h"
#include "BitmapFiles.h"
#include "WindowFixture.h"
#include "app/PageContext.h"
#include "memory/FileDownload.h"
#include "memory/FontDownload.h"

namespace {

// The window on a scripted link whose chip acknowledges every frame.
struct Window : WindowFixture {
  Window() { AcknowledgeEveryFrame(link, 1); }
  QString Status() const { return Find<QLabel>("StatusLine")->text(); }
  void Click(const char* button) const { Find<QPushButton>(button)->click(); }
  // The local QFile closes as it goes out of scope, so the bytes are written out before a handler
  // opens the returned path.
  QString WriteFile(const QString& name, const QByteArray& bytes) {
    QFile f(folder.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
  }
};

TEST(MemoryHandlers, FontDownloadsReadMemorySizeAndRateFromTheWindow) {
  Window w;
  auto* type = w.Find<QComboBox>("ComboType");
  auto* baud = w.Find<QComboBox>("UartBaud");
  // Index 0 makes the flash button refuse; the EEPROM button further down succeeds with the same
  // choice.
  type->setCurrentIndex(0);
  w.Click("BtnFlashCmd");
  EXPECT_EQ(w.Status(), "字库下载失败：没有外部存储器");

  type->setCurrentIndex(1);
  baud->setCurrentText("38400");
  w.Click("BtnFlashCmd");
  EXPECT_EQ(w.Status(), "字库下载失败：通信速率至少要设置为57600bps以减少下载时间");

  QByteArray library(4096, '\x11');
  library.replace(0, 4, QByteArray("\x10OSD", 4));
  w.desktop.files = {w.WriteFile("a.font", library), w.WriteFile("b.font", library)};
  baud->setCurrentText("115200");
  w.Click("BtnFlashCmd");
  EXPECT_EQ(w.Status(), "字库下载命令成功：请查看通信数据记录以获得更多信息");
  type->setCurrentIndex(0);
  w.Click("BtnEepromCmd");
  EXPECT_EQ(w.Status(), "字库下载命令成功：请查看通信数据记录以获得更多信息");
  // The two refused attempts must stop before a port is opened, so they add no entry here.
  EXPECT_EQ(w.link.opened, (QStringList{"COM1@115200", "COM1@115200"}));
  EXPECT_EQ(w.desktop.dialogTitles, (QStringList{"打开外部字库文件", "打开内部字库文件"}));
  EXPECT_EQ(w.desktop.dialogKinds, (QList{osd::command::FileKind::Font, osd::command::FileKind::Font}));
  EXPECT_TRUE(w.window->isEnabled());

  // Cancelling the dialog changes nothing, not even the status line.
  w.Click("BtnEepromCmd");
  EXPECT_EQ(w.Status(), "字库下载命令成功：请查看通信数据记录以获得更多信息");
  EXPECT_EQ(w.link.opened.size(), 2);
}

// The window's own desktop during a download: Cancel is the one control
// left enabled, Esc presses it, and the window comes back afterwards.
TEST(MemoryHandlers, DuringADownloadCancelIsTheOneControlAndEscPressesIt) {
  QTemporaryDir folder;
  ScriptedLink link;
  osd::app::MainWindow window({osd::app::AppDirectoryFrom(folder.path()), &link, {}, nullptr});
  // isVisible() is false for the children of a window that is not shown, so the checks below need
  // this.
  window.show();
  auto* cancel = window.findChild<QPushButton*>("BtnDownloadCancel");
  ASSERT_NE(cancel, nullptr);
  EXPECT_FALSE(cancel->isVisible());

  QStringList enabledDuring;
  // The hook runs inside the download, so it sees the window as it is between a block going out
  // and its answer.
  link.onWrite = [&](ScriptedLink& l, std::span<const uint8_t> w) {
    if (l.writes.size() == 2) {  // the first block
      // The status bar itself is left out of the list. Qt disables children along with their
      // parent, so a bar holding an enabled control has to stay enabled too.
      for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->isVisible() && widget->isEnabled() && widget != window.statusBar())
          enabledDuring << widget->objectName();
      QTest::keyClick(&window, Qt::Key_Escape);
    }
    // The block in flight is still answered after Esc, so the download ends after a completed
    // exchange and sends no third frame.
    Acknowledge(l, w[2], 1);
  };
  const QString text = folder.filePath("area.txt");
  ASSERT_TRUE(WriteFileBytes(text, QByteArray(1000, 'a')));
  osd::command::Bench bench = window.Context().MakeBench();
  // The caller opens and closes the port around FileDownload, whereas DownloadExternalFont in the
  // next test is called without an open port.
  ASSERT_TRUE(link.OpenPort("COM1", 9600));
  const auto result = osd::memory::FileDownload(bench, {.path = text, .memoryCapacity = 1, .addressText = "001FE000"});
  link.ClosePort();

  EXPECT_EQ(enabledDuring, QStringList{"BtnDownloadCancel"});
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(link.writes.size(), 2u);  // the erase and the block in flight
  EXPECT_FALSE(cancel->isVisible());
  EXPECT_TRUE(window.centralWidget()->isEnabled());
  EXPECT_TRUE(window.findChild<QLabel*>("StatusLine")->isEnabled());
  EXPECT_TRUE(window.close());
}

// Esc during the erase of a 16 MB memory (up to 100 s) ends the wait at the
// next read time-out, not when the chip answers.
TEST(MemoryHandlers, CancelEndsAnEraseWaitAtOnce) {
  QTemporaryDir folder;
  ScriptedLink link;
  osd::app::MainWindow window({osd::app::AppDirectoryFrom(folder.path()), &link, {}, nullptr});
  window.show();
  // No acknowledgement is sent, so the wait can end just by the cancel or by its own time limit.
  link.onWrite = [&](ScriptedLink&, std::span<const uint8_t>) { QTest::keyClick(&window, Qt::Key_Escape); };
  QByteArray library(4096, '\x11');
  library.replace(0, 4, QByteArray("\x10OSD", 4));
  const QString font = folder.filePath("lib.font");
  ASSERT_TRUE(WriteFileBytes(font, library));
  osd::command::Bench bench = window.Context().MakeBench();
  // External font downloads are refused below 57600, as the 38400 case above shows.
  bench.rate = 115200;
  const auto outcome = osd::memory::DownloadExternalFont(bench, {.memoryCapacity = 7, .path = font});

  EXPECT_TRUE(outcome.cancelled);
  EXPECT_EQ(link.writes.size(), 1u);  // the erase
  // One empty read is one time-out, so the cancel must be noticed at the first.
  EXPECT_EQ(link.emptyReads, 1);
  EXPECT_FALSE(link.IsOpen());
  EXPECT_EQ(window.findChild<QLabel*>("StatusLine")->text(), "字库下载已取消");
  EXPECT_TRUE(window.findChild<QPlainTextEdit*>("MemoProtocol")->toPlainText().endsWith("擦除存储器已取消\n"));
  EXPECT_TRUE(window.close());
}

TEST(MemoryHandlers, StaticProgramIsSavedInTheAppDirectory) {
  Window w;
  w.desktop.files = {w.WriteFile("cmd.txt", "55 AA 01 00 01 00\r\n")};
  w.desktop.answers = {false};
  w.Click("BtnUserStatic");
  QFile cfg(w.folder.filePath("User.cfg"));
  ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
  // The first four bytes are CFG and a space in ASCII; the six bytes typed in the text file start
  // at byte 5.
  EXPECT_EQ(cfg.readAll().left(12), QByteArray::fromHex("4346472001" "55AA0100010000"));
  EXPECT_TRUE(w.Find<QPlainTextEdit>("MemoProtocol")->toPlainText().contains("生成静态命令成功"));
  EXPECT_EQ(w.desktop.dialogTitles, QStringList{"打开静态命令文件"});
  EXPECT_EQ(w.desktop.dialogKinds, QList{osd::command::FileKind::Text});
  EXPECT_EQ(w.desktop.messages, QStringList{"已生成静态命令文件，是否立即下载？"});
  // Saying no skips the download, although User.cfg has been saved by then.
  EXPECT_TRUE(w.link.opened.isEmpty()) << "declined";

  w.desktop.files = {w.WriteFile("cmd.txt", "55 AA 01 00 01 00\r\n")};
  w.desktop.answers = {true};
  w.Click("BtnUserStatic");
  EXPECT_EQ(w.link.writes.size(), 1u + 69u);
  EXPECT_TRUE(w.Find<QPlainTextEdit>("MemoProtocol")->toPlainText().contains("下载静态命令成功"));
  EXPECT_EQ(w.desktop.fronts, 1);

  // Cancelling the dialog asks nothing more.
  w.Click("BtnUserStatic");
  // The queued file was used up by the second run, so this third dialog comes back cancelled.
  EXPECT_EQ(w.desktop.messages.size(), 2);
  EXPECT_EQ(w.link.opened.size(), 1);
}

}  // namespace
