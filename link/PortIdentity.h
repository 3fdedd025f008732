#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

namespace osd::link {

// Where udev names each serial adapter by its ids and serial number, a name
// that stays when it is replugged or others are added.
inline const QString kSerialByIdFolder = QStringLiteral("/dev/serial/by-id");

// What a serial device is, as the system describes it.
struct PortIdentity {
  QString device;  // the device node a path leads to (/dev/ttyUSB0); empty: it leads nowhere
  QString name;    // its name in the device folder: "ttyUSB0", "pts/3"
  QString driver;  // ch341-uart, cp210x, ftdi_sio, cdc_acm, pl2303, serial8250, ...
  // USB adapters only: the ids as four hex digits, the strings the adapter
  // reports (any may be missing) and where it is plugged in (its USB device
  // name: bus, then the hub ports, "1-2.3").
  QString vendorId;
  QString productId;
  QString manufacturer;
  QString product;
  QString serial;
  QString usbPort;
  // The names in /dev/serial/by-id and /dev/serial/by-path that lead to device.
  QStringList byId;
  QStringList byPath;

  bool IsUsb() const { return !vendorId.isEmpty(); }
  // A name for logs and file names, stable while the adapter stays the same:
  // "1a86-7523-A5XK3RJH" (ids and serial number); without a serial number,
  // where it is plugged in: "1a86-7523@1-2.3"; not USB: the device's name
  // ("ttyS0", "pts-3"). Empty when there is no device.
  QString ShortName() const;
  // What the adapter is in a few words: "USB Serial (1a86:7523, ch341-uart)",
  // "FTDI FT232R USB UART (0403:6001, ftdi_sio, serial A50285BI)",
  // "serial8250"; empty when nothing is known.
  QString Summary() const;
};

// Reads port identities from sysfs and the device folder without opening any
// device. The folders are parameters so that a fixture tree can stand in for
// the system's; the by-id and by-path names are read once, on construction.
class PortIdentifier {
 public:
  explicit PortIdentifier(const QString& sysFolder = QStringLiteral("/sys"),
                          const QString& devFolder = QStringLiteral("/dev"));

  // The identity of the device path leads to (links followed: a COMn link, a
  // by-id name).
  PortIdentity Identify(const QString& path) const;

 private:
  QString sysFolder_;
  QString devFolder_;
  QMultiHash<QString, QString> byId_;    // device -> names
  QMultiHash<QString, QString> byPath_;
};

}  // namespace osd::link
