#pragma once
#include <QLabel>

#include "command/Sinks.h"

namespace osd::app {

// The first panel of the status bar, where every action shows its outcome.
class StatusLine : public QLabel, public command::StatusSink {
  Q_OBJECT

 public:
  explicit StatusLine(const QString& text);

  // Brings the window forward first (unless it is hidden or disabled, as
  // during a download), so the outcome is seen; then replaces the text and
  // clears the tooltip.
  void ShowStatus(const QString& text) override;
  // The explanation becomes the tooltip.
  void ExplainStatus(const QString& why) override { setToolTip(why); }
};

}  // namespace osd::app
