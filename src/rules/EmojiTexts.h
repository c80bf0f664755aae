#pragma once

#include "rules/BilingualText.h"

namespace glifora {

// Texts of emoji sequences in the Find window.
namespace EmojiTexts {
// The details' category of a sequence.
inline constexpr BilingualText SequenceCategory{u"Secuencia de emoji", u"Emoji sequence"};
// The details' heading over a sequence's emoji group and subgroup, where a
// character has its block.
inline constexpr BilingualText Group{u"Grupo", u"Group"};
}  // namespace EmojiTexts

}  // namespace glifora
