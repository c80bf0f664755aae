#pragma once

#include <QString>
#include <string>

#include "platform/CharacterData.h"

namespace glifora {

// The Spanish name of a letter with marks, made from its canonical
// decomposition: "a con acento agudo", "E mayúscula con acento circunflejo",
// "u con diéresis y macrón". Empty when the character is not a letter, does
// not decompose into a letter and marks, or a mark has no Spanish name here.
QString spanishLetterName(CharacterCategory category, const std::u32string& decomposition);

}  // namespace glifora
