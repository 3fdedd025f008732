/*
 * Lays out a miniature sysfs and /dev in a temporary folder, then checks what PortIdentifier reads
 * from it and how ListPorts joins those identities with a PortMap. In the tree a port's name leads
 * from its node in dev to its entry in sys/class/tty, and from there to the device folders that
 * hold drivers, ids and strings. The tests add links under work/, which serves as the folder of
 * COM names. The tree lasts only as long as its SystemTree, which must therefore outlive every use
 * of its paths.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "link/PortIdentity.h"
#include "link/PortListing.h"

using namespace osd::link;

namespace {

// A sysfs and /dev tree as the kernel and udev lay them out, small enough
// to read: USB adapters behind their interface, CDC-ACM, built-in ports of
// old and new kernels (the latter with the serial core's own devices in
// between), the console, and the by-id and by-path links.
class SystemTree {
 public:
  // No bus folder is made in the tree, so a driver's name has to come from the link's own target
  // and not from anything inside the driver's folder.
  SystemTree() {
    Usb("ttyUSB0", "1-2", "1a86", "7523", "", "USB Serial", "", "ch341", "ch341-uart");
    ById("usb-1a86_USB_Serial-if00-port0", "ttyUSB0");
    ByPath("pci-0000:00:14.0-usb-0:2:1.0-port0", "ttyUSB0");
    Usb("ttyUSB1", "1-3.1", "0403", "6001", "FTDI", "FT232R USB UART", "A50285BI", "ftdi_sio", "ftdi_sio");
    ById("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "ttyUSB1");
    // This adapter gets no by-id link, so its byId must stay empty. The blank and the slash in its
    // serial number each become an underscore in the short name.
    Usb("ttyUSB2", "3-1", "10c4", "ea60", "Silicon Labs", "Silicon Labs CP2102 USB to UART Bridge Controller",
        "00 01/x", "cp210x", "cp210x");
    Acm("ttyACM0", "1-4", "2e8a", "000a", "Raspberry Pi", "Pico", "E6614103E7");
    ById("usb-Raspberry_Pi_Pico_E6614103E7-if00", "ttyACM0");
    // An older kernel: the port's device is the PNP device itself.
    Dir("sys/devices/pnp0/00:04/tty/ttyS0");
    Link("sys/devices/pnp0/00:04/driver", "../../../bus/pnp/drivers/serial");
    Link("sys/devices/pnp0/00:04/tty/ttyS0/device", "../../../00:04");
    ClassEntry("ttyS0", "devices/pnp0/00:04/tty/ttyS0");
    // A newer one: serial-base's controller and port devices come between.
    const QString platform = "sys/devices/platform/serial8250";
    Dir(platform + "/serial8250:0/serial8250:0.1/tty/ttyS1");
    Link(platform + "/driver", "../../../bus/platform/drivers/serial8250");
    // The drivers ctrl and port belong to the devices in between. ttyS1 is expected to report
    // serial8250, so the search must pass both and go on up to the platform device.
    Link(platform + "/serial8250:0/driver", "../../../../bus/serial-base/drivers/ctrl");
    Link(platform + "/serial8250:0/serial8250:0.1/driver", "../../../../../bus/serial-base/drivers/port");
    Link(platform + "/serial8250:0/serial8250:0.1/tty/ttyS1/device", "../../../serial8250:0.1");
    ClassEntry("ttyS1", "devices/platform/serial8250/serial8250:0/serial8250:0.1/tty/ttyS1");
    // Virtual terminals have no device behind them.
    Dir("sys/devices/virtual/tty/console");
    ClassEntry("console", "devices/virtual/tty/console");
    // Usb and Acm make their nodes themselves; these ports do not go through them. pts/3 has a
    // node but no entry in sys/class/tty, so there is nothing to read about it but its name.
    for (const char* name : {"ttyS0", "ttyS1", "console", "pts/3"}) Node(name);
  }

  QString sys() const { return root_.filePath("sys"); }
  QString dev() const { return root_.filePath("dev"); }
  QString Dev(const QString& name) const { return dev() + "/" + name; }
  QString path() const { return root_.path(); }

  // A failed ASSERT leaves only this helper: the test is marked as failed, but the caller goes on
  // building. A folder that already exists counts as success, so paths may share parents.
  void Dir(const QString& path) const { ASSERT_TRUE(QDir(root_.path()).mkpath(path)) << path.toStdString(); }
  // The text ends in a newline, as sysfs attributes do, and the expected ids and strings have
  // none: the reader has to trim.
  void File(const QString& path, const QString& text) const {
    Dir(QFileInfo(path).path());
    QFile file(root_.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8() + "\n");
  }
  // The target is written into the link as it stands. A relative one is resolved from the link's
  // own folder, not from root_, and it need not exist; the link's own name must still be free.
  void Link(const QString& path, const QString& target) const {
    Dir(QFileInfo(path).path());
    ASSERT_TRUE(QFile::link(target, root_.filePath(path))) << path.toStdString();
  }
  // An ordinary file stands for the device node, so it carries no device number and a port can be
  // told only by its name.
  void Node(const QString& name) const { File("dev/" + name, ""); }

 private:
  QTemporaryDir root_;

  static QString UsbDevice(const QString& port) { return "sys/devices/pci0000:00/0000:00:14.0/usb1/" + port; }

  // The folder is relative to sys, because two steps up from sys/class/tty lead there. Callers
  // whose path begins with "sys/" cut those four characters off with mid(4).
  void ClassEntry(const QString& name, const QString& folder) const {
    Link("sys/class/tty/" + name, "../../" + folder);
  }
  void ById(const QString& name, const QString& device) const { Link("dev/serial/by-id/" + name, "../../" + device); }
  void ByPath(const QString& name, const QString& device) const {
    Link("dev/serial/by-path/" + name, "../../" + device);
  }

  // The USB device with its ids and strings (an empty one is absent) and its
  // first interface, bound to interfaceDriver.
  QString UsbInterface(const QString& port, const QString& vendor, const QString& product, const QString& maker,
                       const QString& productName, const QString& serial, const QString& interfaceDriver) const {
    const QString device = UsbDevice(port);
    File(device + "/idVendor", vendor);
    File(device + "/idProduct", product);
    if (!maker.isEmpty()) File(device + "/manufacturer", maker);
    if (!productName.isEmpty()) File(device + "/product", productName);
    if (!serial.isEmpty()) File(device + "/serial", serial);
    // Port 1-2 gives the interface folder 1-2:1.0. It is Link that creates this folder, as the
    // parent of the driver link.
    const QString interface = device + "/" + port + ":1.0";
    Link(interface + "/driver", "/sys/bus/usb/drivers/" + interfaceDriver);
    return interface;
  }

  // A USB-serial port (ttyUSB*): its own device on the usb-serial bus, with
  // the tty below it.
  void Usb(const QString& name, const QString& port, const QString& vendor, const QString& product,
           const QString& maker, const QString& productName, const QString& serial, const QString& interfaceDriver,
           const QString& serialDriver) const {
    // Two drivers lie on the way up from the tty: first the port's own, then the interface's. For
    // ttyUSB0 these are ch341-uart and ch341, and the nearer one counts.
    const QString serialPort = UsbInterface(port, vendor, product, maker, productName, serial, interfaceDriver) + "/" + name;
    Link(serialPort + "/driver", "/sys/bus/usb-serial/drivers/" + serialDriver);
    Link(serialPort + "/tty/" + name + "/device", "../../../" + name);
    ClassEntry(name, serialPort.mid(4) + "/tty/" + name);
    Node(name);
  }

  // A CDC-ACM port (ttyACM*): the tty hangs off the interface directly.
  void Acm(const QString& name, const QString& port, const QString& vendor, const QString& product,
           const QString& maker, const QString& productName, const QString& serial) const {
    // With no port device in between, the interface's cdc_acm is the nearest driver above the tty.
    const QString interface = UsbInterface(port, vendor, product, maker, productName, serial, "cdc_acm");
    Link(interface + "/tty/" + name + "/device", "../../../" + port + ":1.0");
    ClassEntry(name, interface.mid(4) + "/tty/" + name);
    Node(name);
  }
};

TEST(PortIdentity, EachKindOfPortIsKnownByWhatSysfsSays) {
  SystemTree tree;
  const PortIdentifier identifier(tree.sys(), tree.dev());
  struct Case {
    QString name;
    // Parts that are absent are left out, and a maker the product already begins with is not said
    // twice. Off the USB bus only the driver remains, which is empty for the console.
    QString summary;
    // Vendor, product and serial number; without a serial number the USB port follows an @
    // instead, as in 1a86-7523@1-2. Other ports go by their device name, with the slash of pts/3
    // turned into a hyphen.
    QString shortName;
    QStringList byId;
  };
  const Case cases[] = {
      {"ttyUSB0", "USB Serial (1a86:7523, ch341-uart)", "1a86-7523@1-2", {"usb-1a86_USB_Serial-if00-port0"}},
      {"ttyUSB1", "FTDI FT232R USB UART (0403:6001, ftdi_sio, serial A50285BI)", "0403-6001-A50285BI",
       {"usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"}},
      // The product repeats the maker's name; odd characters of a serial number stay out of the short name.
      {"ttyUSB2", "Silicon Labs CP2102 USB to UART Bridge Controller (10c4:ea60, cp210x, serial 00 01/x)",
       "10c4-ea60-00_01_x", {}},
      {"ttyACM0", "Raspberry Pi Pico (2e8a:000a, cdc_acm, serial E6614103E7)", "2e8a-000a-E6614103E7",
       {"usb-Raspberry_Pi_Pico_E6614103E7-if00"}},
      {"ttyS0", "serial", "ttyS0", {}},
      {"ttyS1", "serial8250", "ttyS1", {}},
      {"console", "", "console", {}},
      {"pts/3", "", "pts-3", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const PortIdentity identity = identifier.Identify(tree.Dev(c.name));
    // The temporary folder may itself lie behind a link, so the expected path is resolved too.
    EXPECT_EQ(identity.device, QFileInfo(tree.Dev(c.name)).canonicalFilePath());
    EXPECT_EQ(identity.name, c.name);
    EXPECT_EQ(identity.Summary(), c.summary);
    EXPECT_EQ(identity.ShortName(), c.shortName);
    EXPECT_EQ(identity.byId, c.byId);
  }

  const PortIdentity ch340 = identifier.Identify(tree.Dev("ttyUSB0"));
  EXPECT_EQ(ch340.driver, "ch341-uart");  // the port's driver, not its interface's (ch341)
  EXPECT_EQ(ch340.vendorId, "1a86");
  EXPECT_EQ(ch340.productId, "7523");
  EXPECT_EQ(ch340.product, "USB Serial");
  EXPECT_EQ(ch340.manufacturer, "");
  EXPECT_EQ(ch340.serial, "");
  EXPECT_EQ(ch340.usbPort, "1-2");
  EXPECT_EQ(ch340.byPath, QStringList{"pci-0000:00:14.0-usb-0:2:1.0-port0"});
}

TEST(PortIdentity, LinksLeadToTheDeviceAndNowhereIsNothing) {
  SystemTree tree;
  const PortIdentifier identifier(tree.sys(), tree.dev());
  const QString byId = tree.Dev("serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
  tree.Link("work/COM1", byId);
  // No such by-id entry was made, so COM2 dangles like the link of an unplugged adapter. Its
  // identity must be empty, not named after the link.
  tree.Link("work/COM2", tree.Dev("serial/by-id/usb-gone-if00-port0"));

  for (const QString& path : {byId, tree.path() + "/work/COM1"}) {
    const PortIdentity identity = identifier.Identify(path);
    EXPECT_EQ(identity.name, "ttyUSB1");
    EXPECT_EQ(identity.ShortName(), "0403-6001-A50285BI");
  }
  const PortIdentity gone = identifier.Identify(tree.path() + "/work/COM2");
  EXPECT_EQ(gone.device, "");
  EXPECT_EQ(gone.ShortName(), "");
  EXPECT_EQ(gone.Summary(), "");
}

TEST(PortListing, EveryNameWithItsDeviceThenTheSystemPortsNoNameReaches) {
  SystemTree tree;
  const PortIdentifier identifier(tree.sys(), tree.dev());
  // COM1 is pinned to the FTDI adapter, which the system lists second.
  tree.Link("work/COM1", tree.Dev("serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"));
  const QStringList system{tree.Dev("ttyUSB0"), tree.Dev("ttyUSB1"), tree.Dev("ttyS0")};
  // The function holds the list by reference, so the list must outlive the map.
  PortMap map(tree.path() + "/work", [&] { return system; });

  // COM1 follows its link to ttyUSB1. COM2 and COM3 take the second and third system port, so
  // ttyUSB1 shows up twice, and COM4 is past the end of the three and has no path. By number
  // ttyUSB0 would be COM1, but the link hides it; the final true adds it as a row without a name.
  const auto list = ListPorts(map, identifier, {"COM1", "COM2", "COM3", "COM4"}, true);
  ASSERT_EQ(list.size(), 5u);
  QStringList rows;
  for (const ListedPort& port : list) rows << port.port + " " + port.identity.ShortName();
  EXPECT_EQ(rows, (QStringList{"COM1 0403-6001-A50285BI", "COM2 0403-6001-A50285BI", "COM3 ttyS0", "COM4 ",
                               " 1a86-7523@1-2"}));
  EXPECT_EQ(list[0].path, tree.path() + "/work/COM1");
  EXPECT_EQ(list[3].path, "");
  EXPECT_EQ(list[4].path, tree.Dev("ttyUSB0"));

  // Without the last argument the ports that no name reaches stay out, here ttyUSB0 and ttyS0.
  EXPECT_EQ(ListPorts(map, identifier, {"COM1"}).size(), 1u);
}

}  // namespace
