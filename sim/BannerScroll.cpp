/*
 * Moves a line of text leftwards through a strip of the display, one paragraph after another.
 * StartBannerScroll places the first paragraph, StepBannerScroll moves it and brings in the next,
 * and DrawBanner paints the current position without changing the state. Empty paragraphs are
 * passed over.
 */
#include "sim/BannerScroll.h"

#include <algorithm>
#include <optional>

#include "sim/InTurn.h"
#include "sim/Motion.h"
#include "sim/TextDrawing.h"

namespace osd::sim {

namespace {

constexpr uint8_t kAutoWrapBit = 0x80;

TextStyle StyleOf(const BannerState& banner) {
  return {static_cast<uint8_t>(banner.attributes & ~kAutoWrapBit), static_cast<uint8_t>(banner.spacing & 0x0F)};
}

int ParagraphsInTurn(const BannerState& banner) {
  return std::clamp(banner.paragraphCount, 0, static_cast<int>(banner.paragraphs.size()));
}

std::optional<int> NextParagraph(const BannerState& banner, int after) {
  return NextInTurn(ParagraphsInTurn(banner), after, [&](int k) { return !banner.paragraphs[k].empty(); });
}

bool Showing(const BannerState& banner) {
  return banner.controlled && banner.enabled && banner.shownParagraph < ParagraphsInTurn(banner) &&
         !banner.paragraphs[banner.shownParagraph].empty();
}

}  // namespace

bool BannerScrolls(const BannerState& banner) { return banner.controlled && banner.enabled; }

void StartBannerScroll(BannerState& banner, ChipTime now) {
  banner.shownParagraph = NextParagraph(banner, -1).value_or(0);
  // The first paragraph starts at the left edge; later ones enter from just beyond the right edge.
  banner.headX = banner.left;
  banner.nextStepAt = now + StepPeriod(banner.speed);
}

void StepBannerScroll(BannerState& banner) {
  if (!BannerScrolls(banner)) return;
  const std::optional<int> next = NextParagraph(banner, banner.shownParagraph);
  if (!next) return;
  if (!Showing(banner)) {
    // Its paragraph went (a new count): the next one enters.
    banner.shownParagraph = *next;
    banner.headX = banner.right + 1;
    return;
  }
  // The low three bits give a move of 1 to 8 points, so a step of 0 still moves.
  banner.headX -= (banner.step & 7) + 1;
  const int width = TextLineWidth(banner.paragraphs[banner.shownParagraph], StyleOf(banner));
  // The text has left once its end reaches the left edge: with left 10 and width 100, at headX
  // -90.
  if (banner.headX + width > banner.left) return;
  banner.shownParagraph = *next;
  banner.headX = banner.right + 1;
}

void DrawBanner(DisplayPlanes& display, const BannerState& banner) {
  if (!Showing(banner)) return;
  const TextStyle style = StyleOf(banner);
  const int bottom = DisplayPlanes::kHeight - 1 - banner.bottomDistance;
  // Both rows are inclusive, hence the + 1: 16 rows ending at 500 start at 485.
  const int top = bottom - style.dots() * style.magnification() + 1;
  // Drawing goes to a copy of the display, so text beyond the strip is discarded and points the
  // text leaves alone are copied back unchanged.
  DisplayPlanes drawn = display;
  DrawTextLine(drawn, banner.paragraphs[banner.shownParagraph], style, banner.headX, top);
  // Only the strip takes what was drawn.
  for (int y = std::max(top, 0); y <= bottom; ++y)
    for (int x = std::max(banner.left, 0); x <= std::min(banner.right, DisplayPlanes::kWidth - 1); ++x)
      for (Plane plane : {Plane::Foreground, Plane::Background}) display.SetPixel(plane, x, y, drawn.pixel(plane, x, y));
}

}  // namespace osd::sim
