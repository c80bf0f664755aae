#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/CharacterData.h"

namespace glifora {

// The Spanish name of a letter with marks, made from its canonical
// decomposition: "a con acento agudo", "E mayúscula con acento circunflejo",
// "u con diéresis y macrón". Empty when the character is not a letter, does
// not decompose into a letter and marks, or a mark has no Spanish name here.
QString spanishLetterName(CharacterCategory category, const std::u32string& decomposition);

// The Spanish name of a plain letter of the Latin, Greek or Cyrillic script,
// made from its Unicode name: "n minúscula" (LATIN SMALL LETTER N), "alfa
// griega minúscula" (GREEK SMALL LETTER ALPHA), "zhe cirílica mayúscula"
// (CYRILLIC CAPITAL LETTER ZHE). Empty for any other name.
QString spanishPlainLetterName(std::string_view unicodeName);

// The name Spanish speakers give a character where no rule makes it: "eñe
// minúscula" for ñ. Null for every other character.
const char16_t* spanishOwnName(char32_t c);

// Other words Spanish speakers use for a character, '|' between them: the
// letters' own names ("ene" for n, "enie" for ñ), "registrado" for ®,
// "interrogación abierta" for ¿. Null when there are none.
const char16_t* spanishOwnWords(char32_t c);

}  // namespace glifora
