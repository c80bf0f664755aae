/*
 * Answers questions about single keys of a compiled keymap: level-1 and cap keysyms under
 * xkbcommon's group wrapping, which key names belong to the typing area, which real key types a
 * modifier keysym, and states with such keys held. ShiftStates builds on keyTyping and
 * stateHolding. It finds the Shift, Ctrl and AltGr keys of a group and makes one state for each
 * shift state, null where a key is missing.
 */
#include "platform/xkb/KeyLevels.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace glifora {

xkb_keysym_t levelOneKeysym(xkb_keymap* keymap, xkb_keycode_t key, int group) {
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, key);
    if (groups == 0)
        return XKB_KEY_NoSymbol;
    // A key with fewer groups than the active one wraps, xkbcommon's default.
    const xkb_layout_index_t g = static_cast<xkb_layout_index_t>(group) % groups;
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, key, g, 0, &syms) < 1)
        return XKB_KEY_NoSymbol;
    return syms[0];
}

xkb_keysym_t capKeysym(xkb_keymap* keymap, xkb_keycode_t key, int group) {
    const xkb_keysym_t first = levelOneKeysym(keymap, key, group);
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, key);
    // The higher levels are searched only when level 1 is empty and the key has at least one
    // group.
    if (first != XKB_KEY_NoSymbol || groups == 0)
        return first;
    // As in levelOneKeysym, group 2 on a key with two groups reads that key's group 0.
    const xkb_layout_index_t g = static_cast<xkb_layout_index_t>(group) % groups;
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, key, g);
    for (xkb_level_index_t level = 1; level < levels; ++level) {
        const xkb_keysym_t* syms = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap, key, g, level, &syms) >= 1 &&
            syms[0] != XKB_KEY_NoSymbol)
            return syms[0];
    }
    return XKB_KEY_NoSymbol;
}

bool isTypingAreaKey(const char* name) {
    if (!name)
        return false;
    // AExx, ADxx, ACxx, ABxx: two letters and two digits.
    if (std::strlen(name) == 4 && name[0] == 'A' && std::strchr("EDCB", name[1]) &&
        std::isdigit(static_cast<unsigned char>(name[2])) &&
        std::isdigit(static_cast<unsigned char>(name[3])))
        return true;
    // The named keys outside the lettered rows; any other name, including the keypad's, is not
    // typing area.
    static const char* const named[] = {"TLDE", "BKSL", "LSGT", "SPCE", "TAB",
                                        "RTRN", "BKSP", "ESC",  "DELE"};
    for (const char* n : named) {
        if (std::strcmp(name, n) == 0)
            return true;
    }
    return false;
}

// The pc105 symbols bind ISO_Level3_Shift to <LVL3>, a key that no keyboard
// has (even "us" has it): only keys a keyboard really has may count.
xkb_keycode_t keyTyping(xkb_keymap* keymap, int group, xkb_keysym_t sym) {
    // Unlike typingAreaKeys, this scan is not cut at 255, so it can return a keycode above it.
    const xkb_keycode_t last = xkb_keymap_max_keycode(keymap);
    for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap); kc <= last; ++kc) {
        if (levelOneKeysym(keymap, kc, group) != sym)
            continue;
        const char* name = xkb_keymap_key_get_name(keymap, kc);
        if (name && std::string_view(name) != "LVL3")
            return kc;
    }
    return 0;
}

namespace {

xkb_keycode_t firstKeyTyping(xkb_keymap* keymap, int group,
                             std::initializer_list<xkb_keysym_t> syms) {
    for (xkb_keysym_t sym : syms) {
        if (const xkb_keycode_t kc = keyTyping(keymap, group, sym))
            return kc;
    }
    return 0;
}

}  // namespace

State stateHolding(xkb_keymap* keymap, int group, std::initializer_list<xkb_keycode_t> held) {
    State st(xkb_state_new(keymap));
    if (!st)
        return nullptr;
    // The state starts with no modifiers, locked in the group, so only the held keys decide the
    // shift state.
    xkb_state_update_mask(st.get(), 0, 0, 0, 0, 0, static_cast<xkb_layout_index_t>(group));
    for (xkb_keycode_t kc : held) {
        // A 0 drops the whole state instead of building it with fewer keys held. Shift+AltGr with
        // no AltGr key is null, not plain Shift.
        if (kc == 0)
            return nullptr;
        xkb_state_update_key(st.get(), kc, XKB_KEY_DOWN);
    }
    return st;
}

std::vector<xkb_keycode_t> typingAreaKeys(xkb_keymap* keymap) {
    std::vector<xkb_keycode_t> keys;
    const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255);
    for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap); kc <= last; ++kc) {
        if (isTypingAreaKey(xkb_keymap_key_get_name(keymap, kc)))
            keys.push_back(kc);
    }
    return keys;
}

ShiftStates::ShiftStates(xkb_keymap* keymap, int group) {
    const xkb_keycode_t shift = firstKeyTyping(keymap, group, {XKB_KEY_Shift_L, XKB_KEY_Shift_R});
    const xkb_keycode_t ctrl =
        firstKeyTyping(keymap, group, {XKB_KEY_Control_L, XKB_KEY_Control_R});
    // Only ISO_Level3_Shift counts as AltGr. A layout whose only such key is <LVL3> gets 0 here,
    // and so null states 6 and 7.
    const xkb_keycode_t altGr = keyTyping(keymap, group, XKB_KEY_ISO_Level3_Shift);
    // Slots 4 and 5 are never filled, so of(4) and of(5) return null.
    states_[0] = stateHolding(keymap, group, {});
    states_[1] = stateHolding(keymap, group, {shift});
    states_[2] = stateHolding(keymap, group, {ctrl});
    states_[3] = stateHolding(keymap, group, {shift, ctrl});
    states_[6] = stateHolding(keymap, group, {altGr});
    states_[7] = stateHolding(keymap, group, {shift, altGr});
}

}  // namespace glifora
