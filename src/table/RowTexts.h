#pragma once

#include <QString>

namespace glifora {

// Texts of the table's cells for a character code 0 to 255.
QString TextoAlt(int code);          // " 0065"
QString TextoHexadecimal(int code);  // "41"
QString TextoBinario(int code);      // "0100 0001"
QString TextoOctal(int code);        // "101"

// Header text of a column 0 to 5 in the interface language.
QString TextoEncabezado(int column, bool spanish);

}  // namespace glifora
