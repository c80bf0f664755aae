// The other groups of a keymap and the keys that switch to them; the
// active layout with a Compose key.
#include <xkbcommon/xkbcommon-keysyms.h>

#include <QStringList>
#include <algorithm>
#include <array>
#include <cstring>

#include "platform/RouteKeymaps.h"
#include "platform/xkb/KeyLevels.h"
#include "platform/xkb/KeyboardLayoutImpl.h"

namespace glifora {
namespace {

// Shift states tried for a switching key, fewest modifiers first: none,
// Shift, Ctrl, Alt, Shift+Ctrl, Shift+Alt, AltGr.
constexpr std::array kSwitchStates{0, 1, 2, 4, 3, 5, 6};

struct ModifierKeys {
    xkb_keycode_t shift = 0, ctrl = 0, alt = 0, altGr = 0;
};

ModifierKeys modifierKeysOf(xkb_keymap* keymap, int group) {
    ModifierKeys m;
    for (const xkb_keysym_t sym : {XKB_KEY_Shift_L, XKB_KEY_Shift_R}) {
        if (!m.shift)
            m.shift = keyTyping(keymap, group, sym);
    }
    for (const xkb_keysym_t sym : {XKB_KEY_Control_L, XKB_KEY_Control_R}) {
        if (!m.ctrl)
            m.ctrl = keyTyping(keymap, group, sym);
    }
    for (const xkb_keysym_t sym : {XKB_KEY_Alt_L, XKB_KEY_Alt_R, XKB_KEY_Meta_L}) {
        if (!m.alt)
            m.alt = keyTyping(keymap, group, sym);
    }
    m.altGr = keyTyping(keymap, group, XKB_KEY_ISO_Level3_Shift);
    return m;
}

// The keys a user holds for a shift state; empty with a 0 among them when
// the keyboard lacks one.
std::vector<xkb_keycode_t> heldFor(const ModifierKeys& m, int shiftState) {
    if (shiftState == 6)
        return {m.altGr};
    std::vector<xkb_keycode_t> held;
    if (shiftState & 1)
        held.push_back(m.shift);
    if (shiftState & 2)
        held.push_back(m.ctrl);
    if (shiftState & 4)
        held.push_back(m.alt);
    return held;
}

xkb_layout_index_t effectiveGroup(xkb_state* st) {
    return xkb_state_serialize_layout(st, XKB_STATE_LAYOUT_EFFECTIVE);
}

// Whether holding the state's keys, pressing the key and letting all go
// leaves the keymap locked in `to`.
bool switchesTo(xkb_keymap* keymap, int from, int to, const std::vector<xkb_keycode_t>& held,
                xkb_keycode_t key) {
    if (std::find(held.begin(), held.end(), 0u) != held.end() ||
        std::find(held.begin(), held.end(), key) != held.end())
        return false;
    State st(xkb_state_new(keymap));
    if (!st)
        return false;
    xkb_state_update_mask(st.get(), 0, 0, 0, 0, 0, static_cast<xkb_layout_index_t>(from));
    for (const xkb_keycode_t kc : held) xkb_state_update_key(st.get(), kc, XKB_KEY_DOWN);
    // Modifiers that switch by themselves (Alt with Shift) are no key's state.
    if (effectiveGroup(st.get()) != static_cast<xkb_layout_index_t>(from))
        return false;
    xkb_state_update_key(st.get(), key, XKB_KEY_DOWN);
    xkb_state_update_key(st.get(), key, XKB_KEY_UP);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        xkb_state_update_key(st.get(), *it, XKB_KEY_UP);
    return effectiveGroup(st.get()) == static_cast<xkb_layout_index_t>(to);
}

bool sendsMultiKey(xkb_keymap* keymap, xkb_keycode_t kc, int group) {
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, kc);
    if (groups == 0)
        return false;
    const xkb_layout_index_t g = static_cast<xkb_layout_index_t>(group) % groups;
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, kc, g);
    for (xkb_level_index_t level = 0; level < levels; ++level) {
        const xkb_keysym_t* syms = nullptr;
        const int n = xkb_keymap_key_get_syms_by_level(keymap, kc, g, level, &syms);
        for (int i = 0; i < n; ++i) {
            if (syms[i] == XKB_KEY_Multi_key)
                return true;
        }
    }
    return false;
}

}  // namespace

int groupCount(const KeyboardLayout& layout) {
    xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(layout);
    return keymap ? static_cast<int>(xkb_keymap_num_layouts(keymap)) : 0;
}

std::shared_ptr<const KeyboardLayout> layoutInGroup(const KeyboardLayout& layout, int group) {
    xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(layout);
    if (!keymap || group < 0 || group >= groupCount(layout))
        return nullptr;
    return KeyboardLayout::Impl::adopt(xkb_keymap_ref(keymap), layout.names(), group,
                                       KeyboardLayout::Impl::of(layout).source);
}

std::vector<std::uint16_t> groupSwitchKeys(const KeyboardLayout& layout, int group) {
    std::vector<std::uint16_t> keys;
    xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(layout);
    const int from = layout.group();
    if (!keymap || group == from || group < 0 || group >= groupCount(layout))
        return keys;
    const ModifierKeys m = modifierKeysOf(keymap, from);
    const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255);
    for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap); kc <= last; ++kc) {
        const char* name = xkb_keymap_key_get_name(keymap, kc);
        if (!name || std::strcmp(name, "LVL3") == 0)
            continue;
        for (const int shiftState : kSwitchStates) {
            if (switchesTo(keymap, from, group, heldFor(m, shiftState), kc)) {
                keys.push_back(static_cast<std::uint16_t>(shiftState << 8 | static_cast<int>(kc)));
                break;
            }
        }
    }
    return keys;
}

bool hasComposeKey(const KeyboardLayout& layout) {
    xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(layout);
    if (!keymap)
        return false;
    const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255);
    for (xkb_keycode_t kc = xkb_keymap_min_keycode(keymap); kc <= last; ++kc) {
        if (sendsMultiKey(keymap, kc, layout.group()))
            return true;
    }
    return false;
}

std::shared_ptr<const KeyboardLayout> layoutWithComposeKey(const KeyboardLayout& layout) {
    xkb_keymap* keymap = KeyboardLayout::Impl::keymapOf(layout);
    if (!keymap || layout.names().layout.isEmpty())
        return nullptr;
    // Right Alt is the Compose key most desktops offer; where it is AltGr,
    // taking it would lose the layout's third level, so the Menu key.
    const xkb_keycode_t rightAlt = xkb_keymap_key_by_name(keymap, "RALT");
    const bool altGr = rightAlt != XKB_KEYCODE_INVALID &&
                       levelOneKeysym(keymap, rightAlt, layout.group()) == XKB_KEY_ISO_Level3_Shift;
    KeyboardLayout::Names names = layout.names();
    QStringList options = names.options.split(QLatin1Char(','), Qt::SkipEmptyParts);
    options << (altGr ? QStringLiteral("compose:menu") : QStringLiteral("compose:ralt"));
    names.options = options.join(QLatin1Char(','));
    std::shared_ptr<const KeyboardLayout> compose = KeyboardLayout::compile(names, layout.group());
    // Asked on a worker thread, never at start: one stroke more than the key
    // column's, so the soft hyphen's four strokes too (no code of the table
    // needs more; each stroke more multiplies the walk).
    if (compose)
        KeyboardLayout::Impl::of(*compose).tableSequenceLength = 4;
    return compose;
}

}  // namespace glifora
