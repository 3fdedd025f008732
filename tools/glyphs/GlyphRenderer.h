#pragma once
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>

// Square glyphs for the built-in glyph tables, drawn from an outline font.
// Every glyph comes back as a size x size antialiased rendering, black strokes
// on white (Format_Grayscale8), for PackGlyph to threshold.

// The two digits of a two-digit size: the first pressed to the right edge of
// its box, the second to the left, so that side by side they read as one
// number. Both are as tall as the box less one point.
QList<QImage> RenderDigits(const QFont& font, int size);

// One glyph per character, all at one scale, chosen so that the largest fills
// the box less one point (the gap to the next glyph); each centred in its box.
QList<QImage> RenderCharacters(const QFont& font, const QList<QString>& characters, int size);

// The glyph's rows as stored in the tables: a point is a stroke where the
// rendering is darker than mid grey.
QByteArray PackGlyph(const QImage& rendering);
