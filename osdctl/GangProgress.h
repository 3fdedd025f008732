#pragma once
#include <QElapsedTimer>
#include <QString>
#include <cstdio>
#include <memory>
#include <vector>

#include "osdctl/Board.h"

namespace osd::osdctl {

// One live line per board on a terminal, redrawn in place:
//   COM3   45%   11.2 KB/s
// Shows nothing when to is not a terminal.
class GangProgress {
 public:
  GangProgress(std::FILE* to, const std::vector<std::unique_ptr<Board>>& boards);

  // Redraws every line with what the boards say now.
  void Update();
  // Wipes the lines, so what follows starts where they started.
  void Clear();

 private:
  QString LineOf(size_t board, double seconds);

  std::FILE* to_;  // null: nothing is shown
  const std::vector<std::unique_ptr<Board>>& boards_;
  std::vector<int64_t> lastBytes_;
  QElapsedTimer sinceLast_;
  bool shown_ = false;
};

}  // namespace osd::osdctl
