#include "rules/LitKeys.h"

#include "rules/KeyColumnStrokes.h"

namespace glifora {

std::vector<LitKey> litKeys(const KeyboardLayout& layout, int code, bool sequences) {
    const KeyColumnStrokes column = keyColumnStrokes(layout, code, sequences);
    std::vector<LitKey> lit;
    int stroke = column.sequence ? 1 : 0;
    for (const std::uint16_t key : column.strokes) {
        for (const std::uint8_t modifier : layout.modifierKeys(static_cast<std::uint8_t>(key >> 8)))
            lit.push_back({modifier, stroke, true});
        lit.push_back({static_cast<std::uint8_t>(key & 0xFF), stroke, false});
        if (column.sequence)
            ++stroke;
    }
    return lit;
}

}  // namespace glifora
