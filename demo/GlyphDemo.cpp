/*
 * Lays out the built-in glyphs as picture commands and sends them as one run. GlyphFramePayload
 * computes the place and fetches the bits of a single glyph; RunGlyphDemo collects those payloads
 * for every size before the port is opened.
 */
#include "demo/GlyphDemo.h"

#include <QCoreApplication>

#include "command/Transaction.h"
#include "data/GlyphTables.h"
#include "link/Protocol.h"
#include "overlay/PictureCommands.h"

namespace osd::demo {

namespace {
constexpr int kLeftMargin = 4;
}  // namespace

std::vector<uint8_t> GlyphFramePayload(const GlyphDemoFields& fields, int sizeIndex, int glyph) {
  // This lookup is unchecked, so sizeIndex must already be in 0..6; the range test in data::Glyph
  // comes too late to protect it.
  const data::GlyphSize size = data::kGlyphSizes[sizeIndex];
  const int scale = fields.doubled ? 2 : 1;
  // Glyph 3 of the 19-point size stands at 3 * 19 + 4 = 61, or at 2 * 3 * 19 + 4 = 118 when
  // doubled; the margin is not scaled.
  const overlay::PicturePlacement placement{.x = scale * glyph * size.points + kLeftMargin,
                                            .y = size.rowY,
                                            .width = size.points,
                                            .height = size.points,
                                            .colorMode = fields.colorMode,
                                            .doubled = fields.doubled};
  return overlay::DrawPicturePayload(placement, data::Glyph(sizeIndex, glyph));
}

bool RunGlyphDemo(command::Bench& bench, const GlyphDemoFields& fields, const ClearScreen& clearScreen) {
  if (fields.clearFirst) clearScreen();
  overlay::Records frames;
  for (int size = 0; size < static_cast<int>(data::kGlyphSizes.size()); ++size)
    for (int glyph = 0; glyph < data::kGlyphsPerSize; ++glyph) frames.push_back(GlyphFramePayload(fields, size, glyph));
  const QString operation = QCoreApplication::translate("CommandNames", "图形字体演示");
  return RunDemoFrames(bench, operation, command::msg::Heading(operation), link::kPicture, frames);
}

}  // namespace osd::demo
