#pragma once

#include <QString>

#include "rules/BilingualText.h"

namespace glifora {

// The table menu's switch of routes, after the dead-key item.
inline constexpr BilingualText kOtherWaysItem{u"Otras maneras de escribirlo",
                                              u"Other ways to type it"};

// The Find window's heading of the details' other ways to type a
// character.
inline constexpr BilingualText kOtherWaysHeading{u"Otras maneras", u"Other ways"};

// The words of the other ways to type a character, in Spanish or English.

// What a route's key cell starts with, before its keys: a mark of its own,
// so that a route is told from the layout's own keys without colour.
QString routeMark();

// How to switch to another group when the keymap has no key for it.
QString desktopSwitcherText(bool spanish);

// "Cambie a Inglés (EE. UU.) (Alt+ Mayús) y pulse A".
QString groupRouteSentence(const QString& layoutName, const QString& switchText,
                           const QString& keys, bool spanish);
// "Active una tecla Componer en la configuración del teclado (por ejemplo
// Alt derecha) y pulse Componer, ', E".
QString composeRouteSentence(const QString& keys, bool spanish);
// "Con la distribución Inglés (EE. UU. internacional con teclas muertas):
// AltGr+ E".
QString layoutRouteSentence(const QString& layoutName, const QString& keys, bool spanish);

// The keyboard picture's line while it lights a route's keys: "Con tecla
// Componer (Alt derecha)" (or "(Menú)" where Right Alt is the AltGr key),
// "En Inglés (EE. UU.)" for another group or layout.
QString composeKeyLine(bool onMenuKey, bool spanish);
QString routeLayoutLine(const QString& layoutName, bool spanish);

// The Unicode input by code: "Ctrl+ Mayús+ U, E, 9, Espacio" for U+00E9,
// the code's hexadecimal digits in upper case without leading zeros.
QString unicodeRouteKeys(char32_t code, bool spanish);
// "Pulse Ctrl+ Mayús+ U, E, 9, Espacio en programas GTK, y en todos
// mientras funciona IBus", with whether IBus runs now.
QString unicodeRouteSentence(const QString& keys, bool ibusRuns, bool spanish);

}  // namespace glifora
