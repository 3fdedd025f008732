#pragma once
#include <QString>
#include <array>
#include <optional>

#include "command/Bench.h"
#include "overlay/BannerRecords.h"

namespace osd::overlay {

// A paragraph is 1..252 GBK bytes.
constexpr int kMaxParagraphBytes = 252;
// The strip stands at most this many points above the bottom of the picture.
constexpr int kMaxBottomDistance = 50;

// The text row (1..15) of the paragraph list holds at start.
QString BannerStartText(int row);

// The banner controls of the page "其他应用&&演示"; the start values are the
// window's.
struct BannerFields {
  std::array<QString, kBannerParagraphs> paragraphs = StartParagraphs();  // ListAdText's rows
  int size = 1;                               // ComboAdSize: 0 plain, 1 doubled
  int font = 0;                               // ComboAdFont
  int colour = 4;                             // ComboAdColor
  int spacing = 0;                            // ComboAdSpace, in points
  QString left = QStringLiteral("10");        // EditAdLeft
  QString right = QStringLiteral("566");      // EditAdRight
  QString bottom = QStringLiteral("10");      // EditAdBottom: distance from the bottom
  int speed = 1;                              // ComboAdSpeed
  int step = 3;                               // ComboAdStep: the step in points - 1
  int paragraphCount = kBannerParagraphs;     // ComboAdItem, 1..15
  bool align = false;                         // CheckAdAlign
  bool enabled = true;                        // CheckAdEnable
  bool controlOnly = false;                   // CheckAdCtrl: send no paragraphs

  static std::array<QString, kBannerParagraphs> StartParagraphs();
};

// The message refusing the fields, in the order checked: the first of all
// fifteen rows (whatever the paragraph count) that is empty, longer than 252
// GBK bytes or not GBK at all; then boundaries or a distance that are not
// integers, a left boundary not left of the right one or outside the field,
// a distance outside 0..50. Nothing when the fields may be sent.
std::optional<QString> CheckBanner(const BannerFields& fields);

// The control record the fields ask for. For fields that pass CheckBanner.
BannerControl BannerControlOf(const BannerFields& fields);

// Checks the fields, then sends paragraphs 1..paragraphCount (none with
// controlOnly) and the control record in one opening of the port. The first
// failure ends the run, leaving the paragraphs already taken in the chip.
// True when the chip acknowledged every record.
bool SendBanner(command::Bench& bench, const BannerFields& fields);

}  // namespace osd::overlay
