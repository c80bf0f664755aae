#pragma once

#include "platform/KeyboardLayout.h"

namespace glifora {

// How a layout types a code point, the easier way first; the Find window
// orders its results by it.
enum class KeyRank {
    SingleKey = 0,  // one key, with or without modifiers
    DeadKey = 1,    // a dead key, then another key
    Compose = 2,    // the Compose key and what follows it
    Nothing = 3,    // no key nor sequence types it
};

// The rank of what the key column would show for the code point: sequences
// count only when they are shown.
KeyRank keyRank(const KeyboardLayout& layout, char32_t c, bool sequences);

}  // namespace glifora
