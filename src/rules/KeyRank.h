#pragma once

#include <utility>
#include <vector>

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

// The rank of what the key column shows for the code point (keyCell's):
// sequences count only when they are shown.
KeyRank keyRank(const KeyboardLayout& layout, char32_t c, bool sequences);

// Every code point the layout types, ascending, with its rank: codes 0 to
// 255 exactly where the key column's cell has a text, as the table shows
// them (code 3 too), and those above that the layout's index lists and the
// column shows keys for. The Find window lists these as what the keyboard
// types; asking it builds the layout's index above 255.
std::vector<std::pair<char32_t, KeyRank>> typedRanks(const KeyboardLayout& layout, bool sequences);

}  // namespace glifora
