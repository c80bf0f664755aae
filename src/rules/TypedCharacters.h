#pragma once

#include <QString>
#include <cstdint>
#include <string>

namespace glifora {

// Modifier keys held with a key.
struct HeldModifiers {
    bool ctrl = false;
    bool alt = false;  // the left Alt key; AltGr is not Alt here
};

// The characters a key press selects in the table, from the text it typed
// and its keysym: Alt makes a key a command that types nothing, and Ctrl
// alone types only the control characters of the keys of '@' to '_' and of
// the letters, as the key column tells them (Ctrl with Alt is how some
// keyboards give AltGr).
std::u32string typedCharacters(const QString& text, std::uint32_t keysym, HeldModifiers held);

}  // namespace glifora
