#pragma once

#include <QIcon>
#include <QPixmap>

namespace glifora {

// The window's icon: a blue A with an acute accent and a red question mark
// on a yellow square, 32 by 32.
QIcon appIcon();
// The installed theme's icon of the program, its own drawing when not installed.
QIcon programIcon();
// The Copy button's glyph: a written page with a hand holding a pencil, 16 by 16.
QIcon copyGlyph();
// The Exit button's glyph: a green check mark, 18 by 18.
QIcon exitGlyph();

}  // namespace glifora
