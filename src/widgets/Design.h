#pragma once

// Fonts and colours of the windows' designs, shared by every window.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStringList>

class QWidget;

namespace glifora {

class Platform;

// The design's named colours.
inline const QColor clNavy{0x00, 0x00, 0x80};
inline const QColor clGreen{0x00, 0x80, 0x00};
inline const QColor clBlue{0x00, 0x00, 0xFF};
inline const QColor clTeal{0x00, 0x80, 0x80};
inline const QColor clAqua{0x00, 0xFF, 0xFF};
inline const QColor clRed{0xFF, 0x00, 0x00};
// Another way to type a character, drawn in italics in this grey: dark
// enough to read on white (about 5:1).
inline const QColor clRouteGrey{0x6E, 0x6E, 0x6E};

// The designs name Windows families ("MS Sans Serif", "Arial") that Linux
// systems seldom have. Qt, asked for a family it lacks, compares the name
// with every installed family at each new size before it falls back; so the
// windows ask for the family the system draws in its place, the same face,
// found once here. Until this is called the designs' names are used as
// they are.
void useInstalledFamilies(Platform& platform);
// The same for the application's default font, which the windows that keep
// it take (menus, the Find window): the main window draws with the designs'
// fonts alone, so it is asked after its first paint.
void useInstalledDefaultFamily(Platform& platform);
// The family names the designs ask for ("MS Sans Serif", "Arial").
QStringList designFamilyNames();
// The installed family standing for a design family name.
QString designFamily(const QString& name);

// A font whose character height is given in pixels, as the designs give it,
// in the family standing for the design's name.
QFont designFont(int pixels, bool bold = false, bool underline = false,
                 const QString& family = QStringLiteral("MS Sans Serif"));

// The font in the family the user chose, drawing with that family alone: a
// character it has no glyph for shows the family's own missing-glyph sign,
// as in any program writing with it, never a glyph borrowed from another
// family. The character column, the banner and the preview show the same
// glyph. Qt would also ask fontconfig for every family able to stand in,
// and look each up among the installed ones, at the first text drawn in a
// new family: a tenth of a second with 2,000 families.
QFont inChosenFamily(QFont font, const QString& family);

// Sets one colour of a widget's palette.
void setPaletteColor(QWidget* w, QPalette::ColorRole role, const QColor& color);

}  // namespace glifora
