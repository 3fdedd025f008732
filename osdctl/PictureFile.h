#pragma once
#include <QImage>
#include <QString>
#include <optional>

#include "command/Sinks.h"

namespace osd::osdctl {

// The picture file of the picture command: a one-bit BMP of at most 48 x 48
// points, as the animation frames are, read whole (a file cut short is
// refused as a bad format). Nothing once the status says why the file cannot
// be used.
std::optional<QImage> LoadPictureFile(command::StatusSink& status, const QString& path);

}  // namespace osd::osdctl
