// Key of a character and key names over the compiled keymap.
#include <QChar>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/xkb/KeyLevels.h"
#include "platform/xkb/KeyboardLayoutImpl.h"
#include "platform/xkb/TypedKeys.h"

namespace glifora {
namespace {

// Windows reports control characters as Ctrl with the key of a character
// from '@' to '_' or 'a' to 'z' (Ctrl+A for 1, Shift+Ctrl+2 for NUL on a US
// keyboard). XKB's own Ctrl rules go further (Ctrl+2 is NUL, Ctrl+Space
// too); those are not control keys on Windows and are left out.
bool controlBase(std::uint32_t c) {
    return (c >= '@' && c <= '_') || (c >= 'a' && c <= 'z');
}

// The control character that Ctrl with this key types, or -1. `plain` is
// the same key's state without Ctrl. xkb_state_key_get_utf32 gives 0 both
// for nothing and for NUL, so the character is recomputed from the key's
// own and checked against what XKB types.
int controlCharacter(xkb_state* plain, xkb_state* ctrl, xkb_keycode_t kc) {
    const std::uint32_t base = xkb_state_key_get_utf32(plain, kc);
    if (!controlBase(base))
        return -1;
    if (xkb_keysym_to_utf32(xkb_state_key_get_one_sym(ctrl, kc)) != base)
        return -1;
    const std::uint32_t typed = xkb_state_key_get_utf32(ctrl, kc);
    return typed == (base & 0x1F) ? static_cast<int>(typed) : -1;
}

// One pass over the typing keys in each shift state, in Windows' order of
// preference (0, Shift, AltGr, Shift+AltGr, Ctrl, Shift+Ctrl), lowest
// keycode first, calling found(code, key) for each code a key types: the
// first key found for a code is its key. A dead key types nothing by
// itself, so what it composes has no key. Where XKB differs from Windows
// the keyboard's real behaviour stands: Ctrl+Return types 13, so 10 is
// Ctrl+J; 127 is the Delete key.
template <typename Found>
void walkKeys(xkb_keymap* keymap, int group, Found&& found) {
    const ShiftStates states(keymap, group);
    const std::vector<xkb_keycode_t> keys = typingAreaKeys(keymap);
    for (const int shiftState : {0, 1, 6, 7, 2, 3}) {
        xkb_state* st = states.of(shiftState);
        if (!st)
            continue;
        const bool withCtrl = shiftState == 2 || shiftState == 3;
        for (const xkb_keycode_t kc : keys) {
            int code;
            if (withCtrl) {
                xkb_state* plain = states.of(shiftState - 2);
                code = plain ? controlCharacter(plain, st, kc) : -1;
            } else {
                const std::uint32_t typed = xkb_state_key_get_utf32(st, kc);
                const bool scalar = typed <= 0x10FFFF && (typed < 0xD800 || typed > 0xDFFF);
                code = typed >= 1 && scalar ? static_cast<int>(typed) : -1;
            }
            if (code >= 0)
                found(static_cast<char32_t>(code),
                      static_cast<std::uint16_t>(shiftState << 8 | static_cast<int>(kc)));
        }
    }
}

bool isKeypad(xkb_keysym_t sym) {
    return sym >= XKB_KEY_KP_Space && sym <= XKB_KEY_KP_Equal;
}

// The character printed on a keypad key: level 1 holds the Num Lock off
// keysym (KP_Home), level 2 the digit.
QString keypadCharacter(xkb_keymap* keymap, xkb_keycode_t kc, int group) {
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, kc);
    const xkb_layout_index_t g = static_cast<xkb_layout_index_t>(group) % groups;
    for (xkb_level_index_t level = 0; level < 2; ++level) {
        const xkb_keysym_t* syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap, kc, g, level, &syms) < 1)
            continue;
        const char32_t c = xkb_keysym_to_utf32(syms[0]);
        if (c > 0x20 && c != 0x7F)
            return QString::fromUcs4(&c, 1);
    }
    return {};
}

}  // namespace

std::array<std::uint16_t, 256> keysOfTableCodes(xkb_keymap* keymap, int group) {
    std::array<std::uint16_t, 256> table;
    table.fill(kNoKey);
    walkKeys(keymap, group, [&table](char32_t code, std::uint16_t key) {
        if (code <= 255 && table[code] == kNoKey)
            table[code] = key;
    });
    return table;
}

std::vector<std::pair<char32_t, std::uint16_t>> keysAboveTable(xkb_keymap* keymap, int group) {
    std::map<char32_t, std::uint16_t> found;
    walkKeys(keymap, group, [&found](char32_t code, std::uint16_t key) {
        if (code > 255)
            found.emplace(code, key);  // the first key found stays
    });
    return {found.begin(), found.end()};
}

KeyCap KeyboardLayout::keyCap(std::uint8_t key) const {
    if (!d->keymap)
        return {};
    const xkb_keysym_t sym = capKeysym(d->keymap, key, d->group);
    if (sym == XKB_KEY_NoSymbol)
        return {};
    char name[64];
    const QString symbol =
        xkb_keysym_get_name(sym, name, sizeof name) > 0 ? QString::fromUtf8(name) : QString();
    if (isKeypad(sym))
        return {KeyCap::Kind::Keypad, keypadCharacter(d->keymap, key, d->group), symbol};
    // A character key is named by what it types unshifted, in upper case as
    // one character maps ("ß" stays "ß"). Space is a key with a name.
    const char32_t c = xkb_keysym_to_utf32(sym);
    if (c > 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0))
        return {KeyCap::Kind::Character, QString::fromUcs4(std::array{QChar::toUpper(c)}.data(), 1),
                symbol};
    return {KeyCap::Kind::Named, {}, symbol};
}

}  // namespace glifora
