#pragma once

namespace osd::memory {

// What a memory command asks of the window when it ends.
struct MemoryOutcome {
  // The application is brought to the front once a download has run.
  bool bringToFront = false;
  bool done = false;       // the download ran and the chip took all of it
  bool cancelled = false;  // the download was stopped on request
};

}  // namespace osd::memory
