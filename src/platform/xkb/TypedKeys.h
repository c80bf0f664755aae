#pragma once

// The two searches behind a layout's key lookups: single keys, then dead-key
// and Compose sequences. Each runs once for the key column's codes 0 to 255
// (at start-up) and once more, on first need, for every code above.

#include <xkbcommon/xkbcommon.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/KeyboardLayout.h"

namespace glifora {

constexpr std::uint16_t kNoKey = 0xFFFF;

// The key of each code 0 to 255, kNoKey where no single key types it.
std::array<std::uint16_t, 256> keysOfTableCodes(xkb_keymap* keymap, int group);
// The same search kept for every code above 255 that a single key types,
// ascending by code.
std::vector<std::pair<char32_t, std::uint16_t>> keysAboveTable(xkb_keymap* keymap, int group);

// The sequence of each code 0 to 255 that no single key types (`keys` as
// keysOfTableCodes gives them); Compose sequences of at most `longest`
// strokes. The key column keeps to the Compose key and two more keys: it is
// written at start-up, where a deeper walk costs time, and its cells stay
// as they were (ª, º and the soft hyphen would gain four-stroke sequences on
// us with a Compose key); the routes' Compose keymap, searched on a worker
// thread, takes them all. `tableMissing`
// tells whether the layout has dead keys or a Compose key but the compose
// table could not be read.
std::array<KeySequence, 256> sequencesOfTableCodes(xkb_keymap* keymap, int group,
                                                   const std::array<std::uint16_t, 256>& keys,
                                                   bool* tableMissing, std::size_t longest = 3);
// The same search for every code above 255 without a key in `keys` (as
// keysAboveTable gives them), with Compose sequences as long as the compose
// table holds; ascending by code.
std::vector<std::pair<char32_t, KeySequence>> sequencesAboveTable(
    xkb_keymap* keymap, int group, const std::vector<std::pair<char32_t, std::uint16_t>>& keys);

}  // namespace glifora
