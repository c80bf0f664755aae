#pragma once

#include <cstdint>
#include <vector>

#include "platform/KeyboardLayout.h"
#include "rules/Routes.h"

namespace glifora {

// A key of the keyboard picture lit for the current character.
struct LitKey {
    std::uint8_t key = 0;   // X keycode
    int stroke = 0;         // 0 for a single key; 1, 2, 3... for a sequence's strokes
    bool modifier = false;  // a Shift or AltGr key held for that stroke
};

// The keys to light for a code (any code point): exactly the keys of its key column text
// (keyColumnStrokes), each stroke's modifier keys and key. Empty when no
// key types the code.
std::vector<LitKey> litKeys(const KeyboardLayout& layout, int code, bool sequences);

// The keys to light for another way to type a code: the route's strokes on
// the keymap it is pressed on (routeKeymap), each with its modifier keys.
std::vector<LitKey> litRouteKeys(const KeyboardLayout& routeKeymap, const Route& route);

}  // namespace glifora
