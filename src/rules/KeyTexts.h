#pragma once

#include <QString>
#include <cstdint>

#include "platform/KeyboardLayout.h"

namespace glifora {

// Text of the modifier keys of a shift state (1 Shift, 2 Ctrl, 4 Alt; 6 is
// AltGr and 7 Shift with AltGr), each word followed by one space; the Shift
// word in Spanish or English. 255 means no key and gives nothing.
QString modifierText(std::uint8_t shiftState, bool spanish);

// The key column's text from the key of a character (high byte the shift
// state, low byte the key; 0xFFFF when no key types it) and the key's name:
// the modifiers, then the name. Empty when no key types the character.
QString keyColumnText(std::uint16_t key, const QString& keyName, bool spanish);

// The name of a key cap: a character key by its character, Space, Enter,
// Compose and the dead keys by name in Spanish or English, keypad keys by
// their character, any other key by its keysym's name (a dead key outside
// the names without its "dead_").
QString keyCapName(const KeyCap& cap, bool spanish);

// Key names belong to the keyboard, not to the interface: Spanish when the
// layout's language is Spanish or when it is a variant of a Spanish layout
// (es(cat) is a Spanish keyboard for Catalan), English for every other.
bool keyNamesSpanish(const KeyboardLayout& layout);

// Name of the key in the low byte of a key value on a layout; empty when
// the value holds no key or the key has no name.
QString NombreTecla(const KeyboardLayout& layout, std::uint16_t key);

// How to type the character of a code (0 to 255 in the table, any code
// point elsewhere) on a layout with one key, as the key column shows it
// ("Mayús+ 2", "AltGr+ 2", "Ñ", "AltGr+ E" for € on es); modifiers in the
// interface language.
QString TextoTeclas(const KeyboardLayout& layout, int code, bool spanish);

}  // namespace glifora
