#pragma once

// Keys pressed as a user presses them, on a fresh xkb_state of a keymap:
// the modifier keys of a shift state held, one stroke after the other
// through a fresh compose state. What the suites that check the key
// column's texts against the keymap itself press.

#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <QString>
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/xkb/ComposeTable.h"

namespace glifora::test {

struct StateDeleter {
    void operator()(xkb_state* s) const { xkb_state_unref(s); }
};
using State = std::unique_ptr<xkb_state, StateDeleter>;

// The modifier keys a user holds: the first real key (not the phantom
// <LVL3>) whose level-1 keysym in the group is one of syms; 0 when none.
inline xkb_keycode_t realKeyOf(xkb_keymap* keymap, int group,
                               std::initializer_list<xkb_keysym_t> syms) {
    for (const xkb_keysym_t sym : syms) {
        for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap);
             kc <= xkb_keymap_max_keycode(keymap); ++kc) {
            const char* name = xkb_keymap_key_get_name(keymap, kc);
            if (!name || QLatin1String(name) == QLatin1String("LVL3"))
                continue;
            const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, kc);
            if (groups == 0)
                continue;
            const xkb_keysym_t* s = nullptr;
            if (xkb_keymap_key_get_syms_by_level(
                    keymap, kc, static_cast<xkb_layout_index_t>(group) % groups, 0, &s) >= 1 &&
                s[0] == sym)
                return kc;
        }
    }
    return 0;
}

struct Modifiers {
    xkb_keycode_t shift = 0, ctrl = 0, altGr = 0;
};

// A fresh state in the group with the modifier keys of a shift state held;
// null when the keyboard lacks one of them.
inline State holding(xkb_keymap* keymap, int group, const Modifiers& m, int shiftState) {
    std::vector<xkb_keycode_t> held;
    if (shiftState & 1)
        held.push_back(m.shift);
    if (shiftState == 6 || shiftState == 7)
        held.push_back(m.altGr);
    else if (shiftState & 2)
        held.push_back(m.ctrl);
    State st(xkb_state_new(keymap));
    xkb_state_update_mask(st.get(), 0, 0, 0, 0, 0, static_cast<xkb_layout_index_t>(group));
    for (const xkb_keycode_t kc : held) {
        if (kc == 0)
            return nullptr;
        xkb_state_update_key(st.get(), kc, XKB_KEY_DOWN);
    }
    return st;
}

// Presses one stroke (shift state in the high byte, key in the low byte)
// with the modifier keys a user holds, then lets go of them all; the keysym
// the key sent, NoSymbol when the keyboard lacks a modifier key of it.
inline xkb_keysym_t pressStroke(xkb_state* st, const Modifiers& m, std::uint16_t stroke) {
    std::vector<xkb_keycode_t> held;
    if (stroke & 0x100)
        held.push_back(m.shift);
    if ((stroke >> 8) == 6 || (stroke >> 8) == 7)
        held.push_back(m.altGr);
    if (std::find(held.begin(), held.end(), 0u) != held.end())
        return XKB_KEY_NoSymbol;
    const xkb_keycode_t key = stroke & 0xFF;
    for (const xkb_keycode_t kc : held) xkb_state_update_key(st, kc, XKB_KEY_DOWN);
    // What a key sends is read before its own press acts on the state, as
    // X does: a latch key sends its keysym, then latches.
    const xkb_keysym_t sym = xkb_state_key_get_one_sym(st, key);
    xkb_state_update_key(st, key, XKB_KEY_DOWN);
    xkb_state_update_key(st, key, XKB_KEY_UP);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        xkb_state_update_key(st, *it, XKB_KEY_UP);
    return sym;
}

// What the strokes type one after the other on a fresh keyboard through a
// fresh compose state of the user's table: the composed text, or empty.
inline QString typeStrokes(xkb_keymap* keymap, int group, const Modifiers& m,
                           const std::vector<std::uint16_t>& strokes) {
    State st(xkb_state_new(keymap));
    xkb_state_update_mask(st.get(), 0, 0, 0, 0, 0, static_cast<xkb_layout_index_t>(group));
    const ComposeState compose = newComposeState(composeTable());
    if (!compose)
        return {};
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const xkb_keysym_t sym = pressStroke(st.get(), m, strokes[i]);
        if (sym == XKB_KEY_NoSymbol)
            return {};
        xkb_compose_state_feed(compose.get(), sym);
        const xkb_compose_status status = xkb_compose_state_get_status(compose.get());
        if (status != (i + 1 == strokes.size() ? XKB_COMPOSE_COMPOSED : XKB_COMPOSE_COMPOSING))
            return {};
    }
    char utf8[64];
    const int n = xkb_compose_state_get_utf8(compose.get(), utf8, sizeof utf8);
    return QString::fromUtf8(utf8, std::clamp(n, 0, static_cast<int>(sizeof utf8) - 1));
}

// The character a key types in a state with no Ctrl held: any code point,
// -1 for none.
inline int typedCharacter(xkb_state* st, xkb_keycode_t kc) {
    const std::uint32_t c = xkb_state_key_get_utf32(st, kc);
    return c >= 1 ? static_cast<int>(c) : -1;
}

inline Modifiers modifiersOf(xkb_keymap* keymap, int group) {
    Modifiers m;
    m.shift = realKeyOf(keymap, group, {XKB_KEY_Shift_L, XKB_KEY_Shift_R});
    m.ctrl = realKeyOf(keymap, group, {XKB_KEY_Control_L, XKB_KEY_Control_R});
    m.altGr = realKeyOf(keymap, group, {XKB_KEY_ISO_Level3_Shift});
    return m;
}

}  // namespace glifora::test
