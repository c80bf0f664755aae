#pragma once

#include <QString>

namespace glifora {

// The folder of the keyboard data files (xkb-data: rules, symbols and the
// layout registry): XKB_CONFIG_ROOT when it is set, as for xkbcommon itself,
// else the folder found when the program was built. Only compiling a keymap
// from names and the registry read it; the X server's own keymap needs none.
QString xkbDataRoot();

}  // namespace glifora
