#pragma once

#include "rules/BilingualText.h"

namespace glifora {

// Texts of the keyboard window.
namespace KeyboardWindowTexts {
inline constexpr BilingualText Title{u"Teclado", u"Keyboard"};
// The line under the picture when no key types the current character.
inline constexpr BilingualText NoKey{u"Ninguna tecla lo escribe", u"No key types it"};
}  // namespace KeyboardWindowTexts

}  // namespace glifora
