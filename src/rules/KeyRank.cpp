/*
 * Ranks how a layout types each code point by the key column's rule, and gathers the ranked codes
 * in two passes: first every code 0 to 255, then the layout's listed characters above 255.
 */
#include "rules/KeyRank.h"

#include "rules/SequenceTexts.h"

namespace glifora {

KeyRank keyRank(const KeyboardLayout& layout, char32_t c, bool sequences) {
    return keyCellRank(layout, static_cast<int>(c), sequences);
}

std::vector<std::pair<char32_t, KeyRank>> typedRanks(const KeyboardLayout& layout, bool sequences) {
    std::vector<std::pair<char32_t, KeyRank>> typed;
    for (char32_t c = 0; c <= 255; ++c) {
        const KeyRank rank = keyRank(layout, c, sequences);
        if (rank != KeyRank::Nothing)
            typed.emplace_back(c, rank);
    }
    for (const char32_t c : layout.typedCharacters()) {
        // Codes up to 255 were ranked in the first pass; skipping them here keeps each code in the
        // list once.
        if (c <= 255)
            continue;
        const KeyRank rank = keyRank(layout, c, sequences);
        if (rank != KeyRank::Nothing)
            typed.emplace_back(c, rank);
    }
    return typed;
}

}  // namespace glifora
