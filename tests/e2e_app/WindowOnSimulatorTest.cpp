/*
 * Presses the search button twice on one window, first with no chip and then with a simulator
 * linked as COM2 in the window's folder. The second search has to find the new link without a
 * restart.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "ScriptedDesktop.h"
#include "app/AppDirectory.h"
#include "app/MainWindow.h"
#include "sim/SimulatorHost.h"

using namespace osd::app;
using namespace osd::sim;

namespace {

TEST(WindowOnSimulator, EachSearchListsTheSystemsPortsOnceAndSeesALinkMadeSinceTheLast) {
  QTemporaryDir folder;
  ScriptedDesktop desktop;
  int listings = 0;
  // Counts its calls and names no port, so the COM2 found later can come from the folder alone.
  // The count must rise by one a search.
  const auto noSystemPorts = [&listings] {
    ++listings;
    return QStringList();
  };
  MainWindow window({AppDirectoryFrom(folder.path()), nullptr, noSystemPorts, &desktop});
  auto* search = window.findChild<QPushButton*>(QStringLiteral("BtnSearchCmd"));
  auto* status = window.findChild<QLabel*>(QStringLiteral("StatusLine"));

  search->click();
  EXPECT_EQ(status->text(), "搜索失败：请检查产品是否正确连接到计算机串口");
  EXPECT_EQ(listings, 1);

  SimulatorOptions options;
  options.linkName = QStringLiteral("COM2");
  options.linkFolder = folder.path();
  SimulatorHost chip(options);
  ASSERT_TRUE(chip.ok()) << chip.error().toStdString();
  search->click();
  EXPECT_EQ(status->text(), "搜索成功：产品型号、串口号和通信速率已自动匹配");
  EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("UartPort"))->currentText(), "COM2");
  EXPECT_EQ(listings, 2);
}

}  // namespace
