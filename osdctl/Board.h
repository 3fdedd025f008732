#pragma once
#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

#include "link/FrameBuffer.h"
#include "link/PortIdentity.h"
#include "link/SerialLink.h"
#include "osdctl/BoardDesktop.h"
#include "osdctl/BoardLog.h"
#include "osdctl/BoardReport.h"
#include "osdctl/ConsoleSinks.h"
#include "osdctl/GangPlan.h"
#include "osdctl/StoppablePort.h"

namespace osd::osdctl {

// Where a board is: the port as given, the device it leads to (resolved
// before the run) and what that device is; the chip's connection when the
// search found it already; whether it is a board only if the chip answers
// the search's probe there (--all-ports), even where --baud alone would do.
struct BoardPort {
  QString port;
  QString device;
  link::PortIdentity identity;
  std::optional<Connection> connection;
  bool probe = false;
};

// One board of a gang run, worked on its own thread: its own link, port,
// frame buffer, sinks, desktop and record file. It reads the plan and never
// writes it; the run reads its progress from any thread.
class Board {
 public:
  // log may be null.
  Board(const GangPlan& plan, const BoardPort& where, std::unique_ptr<BoardLog> log);

  // Connects to the chip and runs every step until the first that fails.
  void Run();

  const BoardReport& Report() const { return report_; }
  // -1 while no long action shows its progress.
  int Percent() const { return percent_.load(std::memory_order_relaxed); }
  int64_t BytesSent() const { return port_.BytesSent(); }
  bool Done() const { return done_.load(std::memory_order_acquire); }

 private:
  command::Bench MakeBench(const QString& port, int rate);
  std::optional<Connection> Connect();
  StepReport RunStep(const PlannedStep& step, const Connection& connection);
  void Record(const QString& line);
  void Finish(Outcome outcome);

  const GangPlan& plan_;
  const bool probe_;
  BoardReport report_;
  std::optional<Connection> connection_;
  std::unique_ptr<BoardLog> log_;
  link::SerialLink link_;
  StoppablePort port_{link_};
  std::unique_ptr<link::FrameBuffer> frames_ = std::make_unique<link::FrameBuffer>();
  ConsoleSinks sinks_;
  std::atomic<int> percent_{-1};
  BoardDesktop desktop_{port_, sinks_, percent_};
  std::atomic<bool> done_{false};
};

}  // namespace osd::osdctl
