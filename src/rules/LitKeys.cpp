/*
 * Lights the keys of the keyboard picture from a list of strokes, whether they come from the key
 * column's own strokes or from a route on another keymap.
 */
#include "rules/LitKeys.h"

#include "rules/KeyColumnStrokes.h"

namespace glifora {
namespace {

std::vector<LitKey> litStrokes(const KeyboardLayout& layout,
                               const std::vector<std::uint16_t>& strokes, bool sequence) {
    std::vector<LitKey> lit;
    // A single key is stroke 0, while a sequence numbers its strokes from 1, and each stroke's
    // modifiers share its number. Example: two strokes give the numbers 1 and 2.
    int stroke = sequence ? 1 : 0;
    for (const std::uint16_t key : strokes) {
        for (const std::uint8_t modifier : layout.modifierKeys(static_cast<std::uint8_t>(key >> 8)))
            lit.push_back({modifier, stroke, true});
        lit.push_back({static_cast<std::uint8_t>(key & 0xFF), stroke, false});
        if (sequence)
            ++stroke;
    }
    return lit;
}

}  // namespace

std::vector<LitKey> litKeys(const KeyboardLayout& layout, int code, bool sequences) {
    const KeyColumnStrokes column = keyColumnStrokes(layout, code, sequences);
    return litStrokes(layout, column.strokes, column.sequence);
}

std::vector<LitKey> litRouteKeys(const KeyboardLayout& routeKeymap, const Route& route) {
    return litStrokes(routeKeymap, route.strokes, route.sequence);
}

}  // namespace glifora
