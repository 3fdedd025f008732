#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "demo/FullScreenPicture.h"
#include "overlay/AreaCommands.h"
#include "overlay/PictureCommands.h"
#include "overlay/StringOverlay.h"

namespace osd::osdctl {

enum class CommandKind { Search, Version, String, Clear, ExternalFont, InternalFont, Program, Picture, Screen, Send, Ports };

// One run of osdctl as its command line asks for it. The fields of each
// command start at the window's start values, which the options change.
struct Invocation {
  // "COM1".."COM16", a device path or a name in /dev/serial/by-id; empty:
  // search every port.
  QString port;
  int rate = 0;  // 0: try every rate
  bool record = false;
  CommandKind command = CommandKind::Search;

  overlay::StringFields string;
  overlay::ClearFields clear;
  overlay::PictureFields picture;  // the size comes from the file
  demo::ScreenPictureFields screen;
  QString file;  // font, program, picture and screen
  uint8_t code = 0;
  std::vector<uint8_t> payload;  // send
  bool json = false;             // ports
};

}  // namespace osd::osdctl
