/*
 * Turns a code into the key column's strokes: the layout's single key when it has one, else its
 * dead-key or Compose sequence when sequences are asked for.
 */
#include "rules/KeyColumnStrokes.h"

namespace glifora {

bool isCharacterCode(int code) {
    return code >= 0 && code <= kLastCodePoint && !(code >= 0xD800 && code <= 0xDFFF);
}

KeyColumnStrokes keyColumnStrokes(const KeyboardLayout& layout, int code, bool sequences) {
    if (!isCharacterCode(code))
        return {};
    const std::uint16_t key = layout.keyOfCharacter(static_cast<char32_t>(code));
    // 0xFFFF from keyOfCharacter means no single key.
    if (key != 0xFFFF)
        return {{key}, false, false};
    if (!sequences)
        return {};
    KeySequence found = layout.keySequenceOfCharacter(static_cast<char32_t>(code));
    return {std::move(found.strokes), true, found.compose};
}

}  // namespace glifora
