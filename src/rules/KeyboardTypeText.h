#pragma once

#include <QString>

namespace glifora {

// The keyboard type label: the type's text, "; ", the number of function
// keys and the suffix, in Spanish or English. Type codes 1 to 7 have a text;
// any other, negative ones included, is unknown.
QString keyboardTypeText(int typeCode, int functionKeys, bool spanish);

}  // namespace glifora
