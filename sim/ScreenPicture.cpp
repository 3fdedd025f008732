/*
 * Builds the image a viewer sees from the chip's state and saves such images as PNG. The info
 * areas, banner, animation and cursor are drawn in that order on a copy of the display planes, so
 * the stored planes never pick them up. The two planes are then laid over a grey that stands for
 * the video, with points set in neither plane left grey.
 */
#include "sim/ScreenPicture.h"

#include <QSaveFile>
#include <vector>

#include "sim/AnimationPlay.h"
#include "sim/BannerScroll.h"
#include "sim/Drawing.h"
#include "sim/Motion.h"
#include "sim/TextDrawing.h"

namespace osd::sim {

namespace {

const QRgb kVideo = qRgb(128, 128, 128);
const QRgb kForeground = qRgb(255, 255, 255);
const QRgb kBackground = qRgb(0, 0, 0);

// The format's runs of x become the clock's fields in order, each cut to the
// run's length: "xx/xx/xx" shows 15/12/31.
std::vector<uint8_t> FilledFormat(const InfoArea& area, const ClockFields& clock) {
  const int date[] = {clock.year, clock.month, clock.day};
  const int time[] = {clock.hour, clock.minute, clock.second};
  const int* fields = area.selector == InfoArea::kDate ? date : time;
  std::vector<uint8_t> text = area.formatText;
  int field = 0;
  for (size_t i = 0; i < text.size();) {
    if (text[i] != 'x' && text[i] != 'X') {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && (text[end] == 'x' || text[end] == 'X')) ++end;
    // Runs after the third have no field and show zeros.
    int value = field < 3 ? fields[field] : 0;
    // Digits are filled in from the right, which keeps the lowest ones and pads with zeros: year
    // 2015 in a run of two gives 15, and day 7 gives 07.
    for (size_t k = end; k > i; --k, value /= 10) text[k - 1] = static_cast<uint8_t>('0' + value % 10);
    ++field;
    i = end;
  }
  return text;
}

void DrawInfoAreas(DisplayPlanes& d, const ScreenState& screen) {
  // Read once for all areas, so date and time cannot fall on different sides of a second.
  const ClockFields clock = ClockReading(screen.clock, screen.now);
  for (const auto& [selector, area] : screen.infoAreas) {
    if (!area.enabled) continue;
    if (selector == InfoArea::kDate || selector == InfoArea::kTime) {
      DrawText(d, FilledFormat(area, clock), {area.attributes1, area.spacing},
               {area.left, area.top, area.right, area.bottom});
      continue;
    }
    // The other kinds show as their frame.
    d.FillRect(Plane::Foreground, area.left, area.top, area.right, area.top, true);
    d.FillRect(Plane::Foreground, area.left, area.bottom, area.right, area.bottom, true);
    d.FillRect(Plane::Foreground, area.left, area.top, area.left, area.bottom, true);
    d.FillRect(Plane::Foreground, area.right, area.top, area.right, area.bottom, true);
  }
}

void DrawCursor(DisplayPlanes& d, const CursorState& cursor) {
  // The command can enable the cursor without sending a bitmap, so one with no width draws
  // nothing.
  if (!cursor.enabled || cursor.bitmap.width < 1) return;
  DrawMask(d, Mask::FromPicture(cursor.bitmap), cursor.x, cursor.y, cursor.colorMode);
}

}  // namespace

QImage ComposeScreen(const ScreenState& screen) {
  QImage picture(DisplayPlanes::kWidth, DisplayPlanes::kHeight, QImage::Format_RGB32);
  picture.fill(kVideo);
  // With the overlay off the picture is plain video, whatever the planes hold.
  if (!screen.parameters.overlayEnabled) return picture;

  DisplayPlanes shown = screen.display;
  DrawInfoAreas(shown, screen);
  DrawBanner(shown, screen.banner);
  DrawAnimation(shown, screen.animation);
  DrawCursor(shown, screen.cursor);
  // A byte at a time: most of the screen is video, and a window draws this
  // 25 times a second while something moves.
  for (int y = 0; y < DisplayPlanes::kHeight; ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int column = 0; column < DisplayPlanes::kRowBytes; ++column) {
      const int address = y * DisplayPlanes::kRowBytes + column;
      const uint8_t fore = shown.byteAt(Plane::Foreground, address), back = shown.byteAt(Plane::Background, address);
      // Nothing set in these eight points, so the grey from the fill stays.
      if ((fore | back) == 0) continue;
      for (int bit = 0; bit < 8; ++bit) {
        // Foreground is tested first, so a point set in both planes shows white. Bit 0 is the
        // leftmost point of its byte: column 2, bit 3 is x 19.
        if ((fore >> bit) & 1) line[column * 8 + bit] = kForeground;
        else if ((back >> bit) & 1) line[column * 8 + bit] = kBackground;
      }
    }
  }
  return picture;
}

// QSaveFile writes to a temporary file and puts it in place at commit, so a failed save leaves an
// earlier picture at this path as it was.
bool SaveScreenPicture(const QImage& picture, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!picture.save(&file, "PNG")) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace osd::sim
