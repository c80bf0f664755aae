#pragma once

#include <string>
#include <vector>

#include "platform/CharacterData.h"
#include "rules/BilingualText.h"

namespace glifora {

// Headings of the details' related characters.
namespace RelatedTexts {
inline constexpr BilingualText Canonical{u"Descomposición canónica", u"Canonical decomposition"};
inline constexpr BilingualText Compatibility{u"Descomposición de compatibilidad",
                                             u"Compatibility decomposition"};
inline constexpr BilingualText SeeAlso{u"Véase también", u"See also"};
inline constexpr BilingualText Equivalents{u"Equivalentes aproximados", u"Approximate equivalents"};
}  // namespace RelatedTexts

// The characters related to one, as the peer character maps list them:
// the parts of its canonical decomposition, those of its compatibility
// decomposition where it differs from the canonical one, Unicode's cross
// references (NamesList's "see also") and the code points of its
// approximate equivalents (NamesList's), each equivalent's in order.
struct RelatedCharacters {
    std::u32string canonical;
    std::u32string compatibility;
    std::vector<char32_t> seeAlso;
    std::u32string equivalents;
};
RelatedCharacters relatedCharacters(const CharacterData& data, char32_t c);

// How a related character reads at the head of its link: a combining mark
// on a dotted circle, a character without ink as nothing, any other as
// itself.
QString relatedGlyph(char32_t c, CharacterCategory category);

}  // namespace glifora
