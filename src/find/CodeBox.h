#pragma once

#include <QColor>
#include <QRect>
#include <QStringList>

class QPainter;

namespace glifora {

// A character that no installed font draws is shown as its code in a box,
// as GTK does: the hexadecimal digits in two rows, two digits a row up to
// U+FFFF and three above it ("00", "41" for U+0041; "01", "F6", "00" read
// by rows as "01F" over "600" for U+1F600).
QStringList codeBoxRows(char32_t c);

// Draws that box as high as a glyph of `pixels` would stand, centred in
// `room` and never wider or higher than it.
void paintCodeBox(QPainter* painter, const QRect& room, int pixels, char32_t c, const QColor& ink);

}  // namespace glifora
