// port_holder DEVICE LOCK_FOLDER: opens DEVICE as the tool does (lock files in
// LOCK_FOLDER), says "held" and keeps it until killed.
#include <unistd.h>

#include <cstdio>

#include "link/SerialLink.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const QString device = QString::fromLocal8Bit(argv[1]);
  osd::link::SerialLink link([device](const QString&) { return device; }, {QString::fromLocal8Bit(argv[2])});
  if (!link.OpenPort(QStringLiteral("COM1"), 9600)) return 1;
  std::puts("held");
  std::fflush(stdout);
  for (;;) ::pause();
}
