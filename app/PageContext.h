#pragma once
#include <QString>

#include "command/Bench.h"

namespace osd::app {

// What a page of the window (and each of its groups) is given to reach the
// rest of the program. Handlers take their command runtime from here, never
// from the window.
class PageContext {
 public:
  virtual ~PageContext() = default;

  // The runtime of one action: the link, the frame buffer, the status line,
  // the record and the desktop, on the port and at the rate chosen in the
  // system-control group now.
  virtual command::Bench MakeBench() = 0;
  virtual command::Desktop& desktop() = 0;
  // ComboType's item index: the external memory size code the search found.
  virtual int MemoryCapacity() const = 0;
  // The working folder the program was started in, ending in a separator.
  virtual const QString& AppDirectory() const = 0;
};

}  // namespace osd::app
