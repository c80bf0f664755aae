#include "rules/KeyColumnStrokes.h"

namespace glifora {

KeyColumnStrokes keyColumnStrokes(const KeyboardLayout& layout, int code, bool sequences) {
    if (code < 0 || code > 255)
        return {};
    const std::uint16_t key = layout.keyOfCharacter(static_cast<char16_t>(code));
    if (key != 0xFFFF)
        return {{key}, false};
    if (!sequences)
        return {};
    return {layout.keySequenceOfCharacter(static_cast<char16_t>(code)).strokes, true};
}

}  // namespace glifora
