#include "rules/KeyRank.h"

#include "rules/KeyColumnStrokes.h"

namespace glifora {

KeyRank keyRank(const KeyboardLayout& layout, char32_t c, bool sequences) {
    const KeyColumnStrokes keys = keyColumnStrokes(layout, static_cast<int>(c), sequences);
    if (keys.strokes.empty())
        return KeyRank::Nothing;
    if (!keys.sequence)
        return KeyRank::SingleKey;
    return keys.compose ? KeyRank::Compose : KeyRank::DeadKey;
}

}  // namespace glifora
