#include "rules/TypedCharacters.h"

#include <QList>

namespace glifora {
namespace {

// Ctrl with '@' to '_' or a letter types that character's control code
// (Ctrl+A is 1, Ctrl+[ is 27), and nothing else: X also gives control codes
// for Ctrl with digits, '/' or Space, and plain text for Ctrl+1.
bool isControlOfKey(char32_t c, std::uint32_t keysym) {
    const bool ofKey = (keysym >= 0x40 && keysym <= 0x5F) || (keysym >= 0x61 && keysym <= 0x7A);
    return ofKey && c == (keysym & 0x1F);
}

}  // namespace

std::u32string typedCharacters(const QString& text, std::uint32_t keysym, HeldModifiers held) {
    if (held.alt && !held.ctrl)
        return {};
    std::u32string result;
    for (const char32_t c : text.toUcs4()) {
        if (held.ctrl && !held.alt && !isControlOfKey(c, keysym))
            continue;
        result.push_back(c);
    }
    return result;
}

}  // namespace glifora
