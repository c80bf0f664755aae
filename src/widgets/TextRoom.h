#pragma once

// Room for texts and glyphs in whatever font the desktop draws them with.

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;

namespace glifora {

// The height a label's text needs at the label's width.
int textHeight(const QLabel* label);

// Grows a label downwards to its text's height where its font needs more
// than the design gave: the label keeps its place and width, and never
// shrinks.
void growToText(QLabel* label);

// Moves a top-aligned label's text down inside the label, as little as
// needed, where its font draws ink above the font's ascent, so that nothing
// of it is cut at the label's top. The label keeps its place and size.
void keepInkInside(QLabel* label);

// The pixels a text's ink covers when drawn in a font with its baseline at
// y = 0 and its start at x = 0, with one pixel more on each side for the
// smoothing of its edges. Fonts may draw marks above their ascent and
// descenders below their descent.
QRect inkOf(const QFont& font, const QString& text);

// The font, at a smaller pixel size where the text's ink (as inkOf gives
// it) is taller or wider than a room, so that it fits; the font as it is
// where the ink fits already. Fonts with a tall line (Noto Naskh Arabic)
// draw glyphs taller than a room made for Latin text.
QFont fittedToRoom(const QFont& font, const QString& text, QSize room);

}  // namespace glifora
