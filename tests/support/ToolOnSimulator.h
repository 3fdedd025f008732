#pragma once
#include <QString>
#include <memory>

#include "RecordingSinks.h"
#include "link/SerialLink.h"
#include "sim/SimulatorHost.h"

// The tool's own serial link, frame buffer, recording sinks and scripted
// desktop, talking to the simulator as the port portName (every other name
// maps to no device) at rate. For tests that link the simulator.
struct ToolOnSimulator {
  explicit ToolOnSimulator(const osd::sim::SimulatorHost& chip, int rate = 9600,
                           const QString& portName = QStringLiteral("COM1"))
      : link([&chip, portName](const QString& name) { return name == portName ? chip.devicePath() : QString(); }) {
    bench.portName = portName;
    bench.rate = rate;
  }
  osd::link::SerialLink link;
  std::unique_ptr<osd::link::FrameBuffer> frames = std::make_unique<osd::link::FrameBuffer>();
  RecordingSinks sinks;
  ScriptedDesktop desktop;
  osd::command::Bench bench{link, *frames, sinks, sinks, desktop, QString(), 9600};
};
