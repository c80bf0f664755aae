#pragma once

// What the key lookups ask of a single key of a compiled keymap.

#include <xkbcommon/xkbcommon.h>

#include <initializer_list>
#include <memory>
#include <vector>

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

// The keys of the typing area that the keymap has, lowest keycode first
// (keycodes above 255 left out).
std::vector<xkb_keycode_t> typingAreaKeys(xkb_keymap* keymap);

// Lowest keycode whose level-1 keysym in the group is sym, 0 when none;
// never the <LVL3> key that the pc105 symbols bind and no keyboard has.
xkb_keycode_t keyTyping(xkb_keymap* keymap, int group, xkb_keysym_t sym);

struct StateDeleter {
    void operator()(xkb_state* s) const { xkb_state_unref(s); }
};
using State = std::unique_ptr<xkb_state, StateDeleter>;

// A fresh state in the group with these keys held down; null when a key is
// missing (0), so that shift state does not exist on this layout.
State stateHolding(xkb_keymap* keymap, int group, std::initializer_list<xkb_keycode_t> held);

// States of a group with the real modifier keys of a shift state held: 0,
// 1 Shift, 2 Ctrl, 3 Shift+Ctrl, 6 AltGr, 7 Shift+AltGr. A state whose keys
// the layout lacks (AltGr on "us") is null.
class ShiftStates {
public:
    ShiftStates(xkb_keymap* keymap, int group);
    xkb_state* of(int shiftState) const {
        return shiftState >= 0 && shiftState < 8 ? states_[shiftState].get() : nullptr;
    }

private:
    State states_[8];
};

}  // namespace glifora
