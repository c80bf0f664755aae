#pragma once

#include "rules/BilingualText.h"

namespace glifora::AboutTexts {

// The language toggle names the language it switches to.
inline constexpr BilingualText Toggle{u"English", u"Castellano"};
inline constexpr BilingualText Welcome{u"¡Bienvenido!", u"Welcome!"};
// The Spanish description that the toggle sets: the design text with a
// comma after "particularmente".
inline constexpr BilingualText Description{
    u"Espero que le resulte razonablemente útil, particularmente, con teclados poco comunes, "
    u"donde cuesta dar con los acentos, la arroba o la eñe (á, ÿ, æ, €... ô¿ô).",
    u"I expect it reasonably useful, particularly, when typing at rare keyboards or when needing "
    u"accents or special characters (á, ÿ, æ, €... ô¿ô)."};
inline constexpr BilingualText MailTip{u"Escríbeme", u"Write me"};

}  // namespace glifora::AboutTexts
