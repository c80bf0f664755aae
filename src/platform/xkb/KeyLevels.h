#pragma once

// What the key lookups ask of a single key of a compiled keymap.

#include <xkbcommon/xkbcommon.h>

namespace glifora {

// The key's first keysym at level 1 in a group, following xkbcommon's
// wrapping of groups the key does not have; XKB_KEY_NoSymbol when none.
xkb_keysym_t levelOneKeysym(xkb_keymap* keymap, xkb_keycode_t key, int group);

// The keysym a key is known by: its level-1 keysym, or, on a key whose
// level 1 is empty (ma(tifinagh) leaves it so on the 2 key, which types 2
// with Shift), the first keysym of its higher levels; XKB_KEY_NoSymbol when
// the key has none in the group.
xkb_keysym_t capKeysym(xkb_keymap* keymap, xkb_keycode_t key, int group);

// Whether a key name is one of the typing area: the tilde key, the number
// and letter rows, backslash, the extra ISO key, and Space, Tab, Return,
// BackSpace, Escape and Delete. Never the keypad nor the keys that only
// the evdev keycodes have.
bool isTypingAreaKey(const char* name);

}  // namespace glifora
