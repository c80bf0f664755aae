#pragma once

#include <QByteArray>

struct xkb_compose_table;

namespace glifora {

// The locale whose compose table the user expects: LC_ALL, LC_CTYPE, LANG;
// "C" when none is set.
QByteArray userComposeLocale();

// The compose table of a locale, loaded on first use (about ten
// milliseconds and a megabyte for en_US.UTF-8) and shared for the rest of
// the run. A locale without a table of its own, or not installed, gets the
// dead keys of the C table; null when not even that loads.
xkb_compose_table* composeTable(const QByteArray& locale);

}  // namespace glifora
