#pragma once
#include <QStringList>

namespace osd::app {

// The item lists shared by several controls. In every list the item index is
// the code that goes to the chip.
namespace items {
QStringList TwoColours();      // the first two colour modes only
QStringList Speeds();          // "最快" .. "最慢", in the language shown
// Decimal numbers first..last, each followed by suffix.
QStringList Numbers(int first, int last, const QString& suffix = {});
}  // namespace items

}  // namespace osd::app
