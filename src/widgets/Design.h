#pragma once

// Fonts and colours of the windows' designs, shared by every window.

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace glifora {

// The design's named colours.
inline const QColor clNavy{0x00, 0x00, 0x80};
inline const QColor clGreen{0x00, 0x80, 0x00};
inline const QColor clBlue{0x00, 0x00, 0xFF};
inline const QColor clTeal{0x00, 0x80, 0x80};
inline const QColor clAqua{0x00, 0xFF, 0xFF};
inline const QColor clRed{0xFF, 0x00, 0x00};

// A font whose character height is given in pixels, as the designs give it.
QFont designFont(int pixels, bool bold = false, bool underline = false,
                 const QString& family = QStringLiteral("MS Sans Serif"));

// Sets one colour of a widget's palette.
void setPaletteColor(QWidget* w, QPalette::ColorRole role, const QColor& color);

}  // namespace glifora
