// What a key cap shows: key names, the symbols of each level, the keys that
// hold a shift state.
#include <QByteArray>
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/xkb/KeyLevels.h"
#include "platform/xkb/KeyboardLayoutImpl.h"

namespace glifora {
namespace {

QString keysymName(xkb_keysym_t sym) {
    if (sym == XKB_KEY_NoSymbol)
        return {};
    char name[64];
    return xkb_keysym_get_name(sym, name, sizeof name) > 0 ? QString::fromUtf8(name) : QString();
}

bool printable(char32_t c) {
    return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);
}

}  // namespace

std::uint8_t KeyboardLayout::keyOfName(const QString& name) const {
    if (!d->keymap || name.isEmpty())
        return 0;
    const xkb_keycode_t kc = xkb_keymap_key_by_name(d->keymap, name.toUtf8().constData());
    return kc == XKB_KEYCODE_INVALID || kc > 255 ? 0 : static_cast<std::uint8_t>(kc);
}

KeyLevelSymbols KeyboardLayout::keyLevels(std::uint8_t key) const {
    KeyLevelSymbols levels;
    if (!d->keymap || key < 8)
        return levels;
    // A level is what the key gives with that level's real modifier keys
    // held, as the user would press them.
    const ShiftStates states(d->keymap, d->group);
    const std::array<int, 4> shiftStates{0, 1, 6, 7};
    for (std::size_t i = 0; i < shiftStates.size(); ++i) {
        xkb_state* st = states.of(shiftStates[i]);
        if (!st)
            continue;
        const xkb_keysym_t sym = xkb_state_key_get_one_sym(st, key);
        levels.symbol[i] = keysymName(sym);
        const char32_t c = xkb_keysym_to_utf32(sym);
        if (c && printable(c))
            levels.text[i] = QString::fromUcs4(&c, 1);
    }
    return levels;
}

std::vector<std::uint8_t> KeyboardLayout::modifierKeys(std::uint8_t shiftState) const {
    std::vector<std::uint8_t> keys;
    if (!d->keymap || shiftState == 0 || shiftState > 7 || shiftState == 4 || shiftState == 5)
        return keys;
    // 6 is AltGr, as keyOfCharacter reports it; 2 and 3 are Ctrl.
    const bool shift = shiftState & 1;
    const bool altGr = (shiftState & 6) == 6;
    const bool ctrl = (shiftState & 6) == 2;
    bool hasShift = false;
    bool hasOther = false;
    const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(d->keymap), 255);
    for (xkb_keycode_t kc = xkb_keymap_min_keycode(d->keymap); kc <= last; ++kc) {
        const xkb_keysym_t sym = levelOneKeysym(d->keymap, kc, d->group);
        const bool isShift = sym == XKB_KEY_Shift_L || sym == XKB_KEY_Shift_R;
        const bool isOther = (altGr && sym == XKB_KEY_ISO_Level3_Shift) ||
                             (ctrl && (sym == XKB_KEY_Control_L || sym == XKB_KEY_Control_R));
        if (!(shift && isShift) && !isOther)
            continue;
        const char* name = xkb_keymap_key_get_name(d->keymap, kc);
        if (!name || std::string_view(name) == "LVL3")
            continue;
        keys.push_back(static_cast<std::uint8_t>(kc));
        hasShift = hasShift || isShift;
        hasOther = hasOther || isOther;
    }
    // A state whose keys the layout lacks has none at all (AltGr on us).
    if ((shift && !hasShift) || ((altGr || ctrl) && !hasOther))
        keys.clear();
    return keys;
}

}  // namespace glifora
