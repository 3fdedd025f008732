/*
 * Compares the texts that explain a port failure, a list of refused ports and a port's hint with
 * their full expected wording. A failure text has two parts, what happened and what to do; a
 * single port gets them joined, a list gives all the facts first and then the remedies. The input
 * structures are filled by hand, so no serial device is needed; only the dangling link of the last
 * test exists on disk.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "command/PortMessages.h"

using namespace osd::link;
using namespace osd::command;

namespace {

using Reason = OpenFailure::Reason;

// The remedies are kept apart because both failure tests build their expected texts from them.
const QString kClose = "请关闭使用它的程序后再试";
const QString kUdev =
    "本软件包的 udev 规则（70-osdbench.rules）让登录到本机桌面的用户无需加入任何组即可使用常见的USB转串口适配器"
    "（装好规则后重新插入适配器）";
const QString kModemManager =
    "ModemManager 会探测新插入的串口设备，通常几十秒后放开；本软件包的 udev 规则（70-osdbench.rules）让它不再碰常见的"
    "USB转串口适配器（装好规则后重新插入适配器），也可以停止该服务（sudo systemctl stop ModemManager）";

// The holder is set after construction, so the cases above the helper's use can leave it out and
// get the wording for an unknown program.
OpenFailure Held(const QString& device, PortHolder holder) {
  OpenFailure failure{Reason::InUse, device};
  failure.holder = std::move(holder);
  return failure;
}

TEST(PortMessages, EveryPortFailureSaysWhatAndWhatToDo) {
  const struct {
    OpenFailure failure;
    QString words;
  } cases[] = {
      {{Reason::None}, ""},
      {{Reason::NoSuchDevice}, "找不到串口COM3：设备不存在或未连接，请检查串口线或USB转串口适配器"},
      {{Reason::NoSuchDevice, "/dev/ttyUSB1"},
       "找不到串口COM3（/dev/ttyUSB1）：设备不存在或未连接，请检查串口线或USB转串口适配器"},
      {{Reason::InUse, "/dev/ttyS0"}, "串口COM3（/dev/ttyS0）正被其他程序占用：" + kClose},
      {Held("/dev/ttyUSB0", {4242, "minicom"}), "串口COM3（/dev/ttyUSB0）被 minicom（进程 4242）占用：" + kClose},
      {Held("/dev/ttyUSB0", {4242, ""}), "串口COM3（/dev/ttyUSB0）被进程 4242 占用：" + kClose},
      {Held("/dev/ttyACM0", {812, "ModemManager"}),
       "串口COM3（/dev/ttyACM0）被 ModemManager（进程 812）占用：" + kModemManager},
      {Held("/dev/ttyACM0", {812, "ModemManager", true}),
       "串口COM3（/dev/ttyACM0）正被其他程序占用，可能是 ModemManager（进程 812）：" + kModemManager},
      {{Reason::NoPermission, "/dev/ttyUSB1", "dialout"},
       "没有权限打开串口COM3（/dev/ttyUSB1），设备属于 dialout 组：请把当前用户加入该组（sudo usermod -aG dialout "
       "$USER），注销并重新登录后生效；" + kUdev},
      {{Reason::NoPermission, "/dev/ttyUSB1", "uucp"},
       "没有权限打开串口COM3（/dev/ttyUSB1），设备属于 uucp 组：请把当前用户加入该组（sudo usermod -aG uucp "
       "$USER），注销并重新登录后生效；" + kUdev},
      {{Reason::NoPermission, "/dev/ttyUSB1"},
       "没有权限打开串口COM3（/dev/ttyUSB1）：请让管理员为当前用户开放该设备的读写权限；" + kUdev},
      {{Reason::Other}, "无法打开串口COM3"},
      {{Reason::Other, "/dev/ttyS1", {}, EINVAL}, "无法打开串口COM3（/dev/ttyS1）：" + qt_error_string(EINVAL)},
  };
  for (const auto& c : cases) {
    // The group is taken from the failure, so dialout and uucp each appear in their own command.
    // Without a group, the text sends the user to the administrator instead.
    EXPECT_EQ(msg::WhyPortFailed("COM3", c.failure), c.words) << c.words.toStdString();
  }
  // A port given as its device is named once.
  EXPECT_EQ(msg::WhyPortFailed("/dev/ttyUSB0", {Reason::InUse, "/dev/ttyUSB0"}),
            "串口/dev/ttyUSB0正被其他程序占用：" + kClose);
}

TEST(PortMessages, RefusedPortsAreListedWithEachRemedyOnce) {
  // COM1 and COM3 share a remedy, which must appear only once. Three ports therefore give six
  // lines: the heading, three facts in port order, and two remedies in the order in which they
  // were first needed.
  const std::vector<msg::RefusedPort> ports = {
      {"COM1", {Reason::NoPermission, "/dev/ttyUSB0", "dialout"}},
      {"COM2", Held("/dev/ttyACM0", {812, "ModemManager"})},
      {"COM3", {Reason::NoPermission, "/dev/ttyUSB1", "dialout"}},
  };
  EXPECT_EQ(msg::WhyPortsRefused(ports),
            QStringList({"以下串口无法打开：", "没有权限打开串口COM1（/dev/ttyUSB0），设备属于 dialout 组",
                         "串口COM2（/dev/ttyACM0）被 ModemManager（进程 812）占用",
                         "没有权限打开串口COM3（/dev/ttyUSB1），设备属于 dialout 组",
                         "请把当前用户加入该组（sudo usermod -aG dialout $USER），注销并重新登录后生效；" + kUdev,
                         kModemManager})
                .join('\n'));
}

TEST(PortMessages, APortsHintSaysWhereItLeadsAndWhatIsThere) {
  PortIdentity ch340;
  ch340.device = "/dev/ttyUSB0";
  ch340.driver = "ch341-uart";
  ch340.vendorId = "1a86";
  ch340.productId = "7523";
  ch340.product = "USB Serial";
  ch340.byId = {"usb-1a86_USB_Serial-if00-port0"};
  // The copy keeps the by-id name, so its hint must show both kinds of names, with the two by-path
  // names separated by a comma.
  PortIdentity twoNames = ch340;
  twoNames.byPath = {"pci-0000:00:14.0-usb-0:2:1.0-port0", "platform-xhci-hcd.0-usb-0:2:1.0-port0"};
  PortIdentity builtIn;
  builtIn.device = "/dev/ttyS0";
  builtIn.driver = "serial8250";
  PortIdentity pty;
  pty.device = "/dev/pts/3";

  QTemporaryDir folder;
  const QString com1 = folder.filePath("COM1"), com2 = folder.filePath("COM2");
  // QFile::link takes the target first and the link name second. The target does not exist, so the
  // link dangles on purpose and the hint has to read it from the link. ASSERT stops the test if
  // the link cannot be made.
  ASSERT_TRUE(QFile::link("/dev/serial/by-id/usb-gone-if00-port0", com2));

  const struct {
    QString path;
    PortIdentity identity;
    QString hint;
  } cases[] = {
      {"", {}, "没有对应的串口设备"},
      {"/dev/ttyUSB0", ch340, "/dev/ttyUSB0 · USB Serial (1a86:7523, ch341-uart) · by-id usb-1a86_USB_Serial-if00-port0"},
      {"/dev/ttyUSB0", twoNames,
       "/dev/ttyUSB0 · USB Serial (1a86:7523, ch341-uart) · by-id usb-1a86_USB_Serial-if00-port0 · by-path "
       "pci-0000:00:14.0-usb-0:2:1.0-port0, platform-xhci-hcd.0-usb-0:2:1.0-port0"},
      {com1, ch340,
       com1 + " → /dev/ttyUSB0 · USB Serial (1a86:7523, ch341-uart) · by-id usb-1a86_USB_Serial-if00-port0"},
      {"/dev/ttyS0", builtIn, "/dev/ttyS0 · serial8250"},
      {com1, pty, com1 + " → /dev/pts/3"},
      {com2, {}, com2 + " → /dev/serial/by-id/usb-gone-if00-port0（设备不存在）"},
      {"/dev/ttyUSB7", {}, "/dev/ttyUSB7（设备不存在）"},
  };
  for (const auto& c : cases) EXPECT_EQ(PortHint(c.path, c.identity), c.hint);
}

}  // namespace
