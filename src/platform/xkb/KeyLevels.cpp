#include "platform/xkb/KeyLevels.h"

#include <cctype>
#include <cstring>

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
    if (first != XKB_KEY_NoSymbol || groups == 0)
        return first;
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
    static const char* const named[] = {"TLDE", "BKSL", "LSGT", "SPCE", "TAB",
                                        "RTRN", "BKSP", "ESC",  "DELE"};
    for (const char* n : named) {
        if (std::strcmp(name, n) == 0)
            return true;
    }
    return false;
}

}  // namespace glifora
