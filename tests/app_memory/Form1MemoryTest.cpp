/*
 * Runs the font download and static command handlers of TForm1 against a scripted link and
 * desktop. Window wires these together: its onWrite hook answers a frame as soon as it is written,
 * queued file names answer the dialogs, and a temporary directory serves as the application
 * directory. The tests call the handlers directly and read the outcome from the status line, the
 * communication record, the opened ports and the saved file.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "RecordingSinks.h"
#include "app/Form1.h"

using namespace osd::link;
using namespace osd::command;
using namespace osd::app;

namespace {

// The window on a scripted link whose chip acknowledges every frame.
struct Window {
  QTemporaryDir dir;
  ScriptedLink link;
  ScriptedDesktop desktop;
  // Declared last so that it is destroyed first, while the link and desktop it holds pointers to
  // still exist.
  std::unique_ptr<TForm1> form;

  Window() {
    link.onWrite = [](ScriptedLink& l, std::span<const uint8_t> w) {
      // Just the low five bits of byte 2 go back as the code. The checksum is code + 1 + 1, hence
      // code + 2.
      const uint8_t code = w[2] & 0x1F;
      l.Incoming({0x55, 0xAA, code, 0x01, 0x01, static_cast<uint8_t>(code + 2)});
    };
    form = std::make_unique<TForm1>(Form1Setup{dir.path() + "/", &link, {}, &desktop});
  }
  QString Status() const { return form->StatusLine->text(); }
  QString WriteFile(const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
  }
};

TEST(Form1Memory, FontDownloadsReadMemorySizeAndRateFromTheWindow) {
  Window w;
  w.form->ComboType->setCurrentIndex(0);
  w.form->BtnFlashCmdClick();
  EXPECT_EQ(w.Status(), "字库下载失败：没有外部存储器");

  w.form->ComboType->setCurrentIndex(1);
  w.form->UartBaud->setCurrentText("38400");
  w.form->BtnFlashCmdClick();
  EXPECT_EQ(w.Status(), "字库下载失败：通信速率至少要设置为57600bps以减少下载时间");

  QByteArray library(4096, '\x11');
  // The hex escape ends at the letter O, which is no hex digit, so this is four bytes and the
  // library stays 4096 long.
  library.replace(0, 4, QByteArray("\x10OSD", 4));
  w.desktop.files = {w.WriteFile("a.font", library), w.WriteFile("b.font", library)};
  w.form->UartBaud->setCurrentText("115200");
  w.form->BtnFlashCmdClick();
  EXPECT_EQ(w.Status(), "字库下载命令成功：请查看通信数据记录以获得更多信息");
  w.form->ComboType->setCurrentIndex(0);
  w.form->BtnEepromCmdClick();
  EXPECT_EQ(w.Status(), "字库下载命令成功：请查看通信数据记录以获得更多信息");
  EXPECT_EQ(w.link.opened, (QStringList{"COM1@115200", "COM1@115200"}));
  EXPECT_EQ(w.desktop.dialogTitles, (QStringList{"打开外部字库文件", "打开内部字库文件"}));
  EXPECT_TRUE(w.form->isEnabled());
}

TEST(Form1Memory, StaticProgramIsSavedInTheAppDirectory) {
  Window w;
  w.desktop.files = {w.WriteFile("cmd.txt", "55 AA 01 00 01 00\r\n")};
  w.desktop.answers = {false};
  w.form->BtnUserStaticClick();
  QFile cfg(w.dir.filePath("User.cfg"));
  ASSERT_TRUE(cfg.open(QIODevice::ReadOnly));
  EXPECT_EQ(cfg.readAll().left(12), QByteArray::fromHex("4346472001" "55AA0100010000"));
  EXPECT_TRUE(w.form->MemoProtocol->toPlainText().contains("生成静态命令成功"));
}

}  // namespace
