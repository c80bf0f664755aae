#pragma once

#include <QString>

namespace glifora {

// Texts of the table's cells for a character code 0 to 255.
QString altText(int code);     // " 0065"
QString hexText(int code);     // "41"
QString binaryText(int code);  // "0100 0001"
QString octalText(int code);   // "101"

// Header text of a column 0 to 5 in the interface language.
QString headerText(int column, bool spanish);

}  // namespace glifora
