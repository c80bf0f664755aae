#pragma once

#include <QIcon>
#include <QPixmap>

namespace glifora {

// The window's icon, from the program's own artwork (data/icons): a blue A
// with an acute accent and a red question mark on a yellow square, at the
// sizes a window icon is shown, 16 to 64 pixels.
QIcon programIcon();
// The Copy button's glyph: a written page with a hand holding a pencil, 16 by 16.
QIcon copyGlyph();
// The Exit button's glyph: a green check mark, 18 by 18.
QIcon exitGlyph();

}  // namespace glifora
