#pragma once
#include <QString>
#include <cstdint>
#include <vector>

#include "demo/FullScreenPicture.h"
#include "overlay/AreaCommands.h"
#include "overlay/PictureCommands.h"
#include "overlay/StringOverlay.h"

namespace osd::osdctl {

enum class CommandKind { Search, Version, String, Clear, ExternalFont, InternalFont, Program, Picture, Screen, Send, Ports, Job };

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
  QString file;  // font, program, picture, screen and job
  uint8_t code = 0;
  std::vector<uint8_t> payload;  // send
  bool json = false;             // ports; a report per board

  // Many boards at once: each of ports as port takes it, or every COMn where
  // a chip answers.
  QStringList ports;
  bool allPorts = false;
  QString logDir;             // a record file per board and run
  QString expectFingerprint;  // job: lower-case hex; empty: any job runs

  // Runs on the gang runner (GangRun.h): a job, many ports, or a report per
  // board asked for.
  bool OnGang() const {
    return command == CommandKind::Job || !ports.isEmpty() || allPorts || !logDir.isEmpty() ||
           (json && command != CommandKind::Ports);
  }
};

}  // namespace osd::osdctl
