#pragma once
#include <QTemporaryDir>

#include "sim/SimulatorHost.h"

constexpr int kRate = 115200;
inline const QString kRateText = QString::number(kRate);

// A chip answering at 115200 with 1 MB of external memory, reached as COM1
// through a link in folder.
inline osd::sim::SimulatorOptions Chip(const QTemporaryDir& folder) {
  osd::sim::SimulatorOptions options;
  options.chip.probeRate = kRate;
  options.chip.capacityCode = 3;
  options.linkName = QStringLiteral("COM1");
  options.linkFolder = folder.path();
  return options;
}
