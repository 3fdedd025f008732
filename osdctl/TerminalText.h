#pragma once
#include <QString>

namespace osd::osdctl {

// Columns a text takes on a terminal: two for a wide (CJK) character, one
// for any other.
int DisplayWidth(const QString& text);
// text with blanks after it up to width columns.
QString PadTo(const QString& text, int width);
// text cut to at most width columns.
QString FitTo(const QString& text, int width);

}  // namespace osd::osdctl
