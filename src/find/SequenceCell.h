#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;

namespace glifora {

// The font emoji sequences are drawn in, at a pixel size: Noto Color Emoji
// where it is installed (its glyphs join a ZWJ family or a flag's two
// letters into one picture), else what Qt falls back to.
QFont sequenceFont(int pixels);

// Paints an emoji sequence (a result from FirstSequence up) centred in a
// rectangle, its glyphs four fifths of the height, as a character's are.
void paintSequence(QPainter* painter, const QRect& rect, char32_t result, const QColor& ink);

}  // namespace glifora
