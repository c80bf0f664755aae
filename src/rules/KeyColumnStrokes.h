#pragma once

#include <cstdint>
#include <vector>

#include "platform/KeyboardLayout.h"

namespace glifora {

// The last Unicode code point; a code above it, or a surrogate, is no
// character and no key types it.
constexpr int kLastCodePoint = 0x10FFFF;
bool isCharacterCode(int code);

// The keys the key column shows for a code (0 to 255 in the table, any code
// point elsewhere): the single key that types it, or else, when sequences
// are shown, the strokes of its dead-key or Compose sequence. Each stroke as
// keyOfCharacter gives a key (shift state in the high byte, X keycode in the
// low byte). The column's text and the lit keys of the keyboard picture are
// both made from this.
struct KeyColumnStrokes {
    std::vector<std::uint16_t> strokes;  // empty when no key types the code
    bool sequence = false;               // several strokes one after the other
    bool compose = false;                // the sequence starts with the Compose key
};
KeyColumnStrokes keyColumnStrokes(const KeyboardLayout& layout, int code, bool sequences);

}  // namespace glifora
