#pragma once
#include <memory>

#include "app/PageContext.h"
#include "link/FrameBuffer.h"
#include "link/PortMap.h"

namespace osd::app {

class SystemControlGroup;

// The context the window gives its pages: its one link and frame buffer, its
// status line, record and desktop, and the choices of the system-control
// group, read when an action starts. Every action starts by making its
// bench, which also lets the port map list the system's ports afresh.
class WindowRuntime final : public PageContext {
 public:
  WindowRuntime(link::Port& port, link::PortMap& portMap, command::StatusSink& status, command::LogSink& log,
                command::Desktop& desktop, QString appDirectory);
  ~WindowRuntime() override;

  // The group whose port, rate and memory size the actions use. Set once,
  // before any action runs.
  void ReadChoicesFrom(const SystemControlGroup& group) { choices_ = &group; }

  command::Bench MakeBench() override;
  command::Desktop& desktop() override { return desktop_; }
  int MemoryCapacity() const override;
  const QString& AppDirectory() const override { return appDirectory_; }

 private:
  link::Port& port_;
  link::PortMap& portMap_;
  std::unique_ptr<link::FrameBuffer> frames_;  // made by the first action
  command::StatusSink& status_;
  command::LogSink& log_;
  command::Desktop& desktop_;
  QString appDirectory_;
  const SystemControlGroup* choices_ = nullptr;
};

}  // namespace osd::app
