// Virtual-key codes of pressed keys, and the keyboard's type.
#include <QStringList>
#include <cstring>

#include "platform/xkb/KeyLevels.h"
#include "platform/xkb/KeyboardLayoutImpl.h"

namespace glifora {
namespace {

struct KeysymCode {
    xkb_keysym_t sym;
    std::uint8_t vk;
};

// Keys named by their keysym, whatever the layout.
constexpr KeysymCode kNamedKeys[] = {
    {XKB_KEY_BackSpace, 0x08},
    {XKB_KEY_Tab, 0x09},
    {XKB_KEY_ISO_Left_Tab, 0x09},
    {XKB_KEY_Return, 0x0D},
    {XKB_KEY_KP_Enter, 0x0D},
    {XKB_KEY_Shift_L, 0x10},
    {XKB_KEY_Shift_R, 0x10},
    {XKB_KEY_Control_L, 0x11},
    {XKB_KEY_Control_R, 0x11},
    {XKB_KEY_Alt_L, 0x12},
    {XKB_KEY_Alt_R, 0x12},
    {XKB_KEY_ISO_Level3_Shift, 0x12},
    {XKB_KEY_Pause, 0x13},
    {XKB_KEY_Caps_Lock, 0x14},
    {XKB_KEY_Escape, 0x1B},
    {XKB_KEY_space, 0x20},
    {XKB_KEY_Prior, 0x21},
    {XKB_KEY_Next, 0x22},
    {XKB_KEY_End, 0x23},
    {XKB_KEY_Home, 0x24},
    {XKB_KEY_Left, 0x25},
    {XKB_KEY_Up, 0x26},
    {XKB_KEY_Right, 0x27},
    {XKB_KEY_Down, 0x28},
    {XKB_KEY_Print, 0x2C},
    {XKB_KEY_Insert, 0x2D},
    {XKB_KEY_Delete, 0x2E},
    {XKB_KEY_Super_L, 0x5B},
    {XKB_KEY_Super_R, 0x5C},
    {XKB_KEY_Menu, 0x5D},
    {XKB_KEY_KP_Multiply, 0x6A},
    {XKB_KEY_KP_Add, 0x6B},
    {XKB_KEY_KP_Separator, 0x6C},
    {XKB_KEY_KP_Subtract, 0x6D},
    {XKB_KEY_KP_Decimal, 0x6E},
    {XKB_KEY_KP_Divide, 0x6F},
    {XKB_KEY_Num_Lock, 0x90},
    {XKB_KEY_Scroll_Lock, 0x91},
    // The keypad with Num Lock off moves, as the keys it stands for.
    {XKB_KEY_KP_Home, 0x24},
    {XKB_KEY_KP_Up, 0x26},
    {XKB_KEY_KP_Prior, 0x21},
    {XKB_KEY_KP_Left, 0x25},
    {XKB_KEY_KP_Begin, 0x0C},
    {XKB_KEY_KP_Right, 0x27},
    {XKB_KEY_KP_End, 0x23},
    {XKB_KEY_KP_Down, 0x28},
    {XKB_KEY_KP_Next, 0x22},
    {XKB_KEY_KP_Insert, 0x2D},
    {XKB_KEY_KP_Delete, 0x2E},
};

struct PositionCode {
    const char* key;
    std::uint8_t vk;
};

// Character keys that no rule of their own names, by their place on a US
// keyboard: its OEM codes, and its letters for the letter keys of layouts
// whose letters are not Latin.
constexpr PositionCode kUsPositions[] = {
    {"TLDE", 0xC0}, {"AE11", 0xBD}, {"AE12", 0xBB}, {"AD01", 'Q'}, {"AD02", 'W'},  {"AD03", 'E'},
    {"AD04", 'R'},  {"AD05", 'T'},  {"AD06", 'Y'},  {"AD07", 'U'}, {"AD08", 'I'},  {"AD09", 'O'},
    {"AD10", 'P'},  {"AD11", 0xDB}, {"AD12", 0xDD}, {"AC01", 'A'}, {"AC02", 'S'},  {"AC03", 'D'},
    {"AC04", 'F'},  {"AC05", 'G'},  {"AC06", 'H'},  {"AC07", 'J'}, {"AC08", 'K'},  {"AC09", 'L'},
    {"AC10", 0xBA}, {"AC11", 0xDE}, {"BKSL", 0xDC}, {"AB01", 'Z'}, {"AB02", 'X'},  {"AB03", 'C'},
    {"AB04", 'V'},  {"AB05", 'B'},  {"AB06", 'N'},  {"AB07", 'M'}, {"AB08", 0xBC}, {"AB09", 0xBE},
    {"AB10", 0xBF}, {"LSGT", 0xE2},
};

// The keypad's digit keysym, for Num Lock on: level 2 of a keypad key.
xkb_keysym_t keypadLevelTwo(xkb_keymap* keymap, xkb_keycode_t kc, int group) {
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(keymap, kc);
    if (groups == 0)
        return XKB_KEY_NoSymbol;
    const xkb_keysym_t* syms = nullptr;
    const int n = xkb_keymap_key_get_syms_by_level(
        keymap, kc, static_cast<xkb_layout_index_t>(group) % groups, 1, &syms);
    return n >= 1 ? syms[0] : XKB_KEY_NoSymbol;
}

std::uint8_t codeOfKeysym(xkb_keysym_t sym) {
    if (sym >= XKB_KEY_F1 && sym <= XKB_KEY_F24)
        return static_cast<std::uint8_t>(0x70 + (sym - XKB_KEY_F1));
    if (sym >= XKB_KEY_KP_0 && sym <= XKB_KEY_KP_9)
        return static_cast<std::uint8_t>(0x60 + (sym - XKB_KEY_KP_0));
    for (const KeysymCode& k : kNamedKeys) {
        if (k.sym == sym)
            return k.vk;
    }
    return 0;
}

}  // namespace

// X does not tell the keyboard's hardware. The chosen mapping: a Japanese
// keyboard (type 7) when a layout of the keymap is jp or its model is a JIS
// one, otherwise the enhanced keyboard (type 4) that covers the 101 to 105
// key models, laptops and Apple keyboards; 12 function keys for both (evdev
// maps F13 to F24 on every model, so the keymap cannot tell).
int KeyboardLayout::keyboardType() const {
    if (!d->keymap)
        return 0;
    for (const LayoutName& group : d->layouts()) {
        if (group.layout == QLatin1String("jp"))
            return 7;
    }
    const QString model = d->names.model.toLower();
    if (model.contains(QLatin1String("jis")) || model.contains(QLatin1String("jp")))
        return 7;
    return 4;
}

int KeyboardLayout::functionKeys() const {
    return d->keymap ? 12 : 0;
}

// From the key's unshifted keysym in the active group, as Windows codes its
// keys: named keys by keysym, the number row by its place ('1' to '0' also
// on AZERTY), Latin letters by letter (A on AZERTY is the A key), the keys
// of '+' ',' '-' '.' by that character, the other character keys by their
// place on a US keyboard.
std::uint8_t KeyboardLayout::virtualKey(std::uint32_t keycode, bool numLock) const {
    if (!d->keymap)
        return 0;
    xkb_keysym_t sym = levelOneKeysym(d->keymap, keycode, d->group);
    if (sym == XKB_KEY_NoSymbol)
        return 0;
    if (numLock && sym >= XKB_KEY_KP_Home && sym <= XKB_KEY_KP_Delete) {
        const xkb_keysym_t digit = keypadLevelTwo(d->keymap, keycode, d->group);
        if (digit != XKB_KEY_NoSymbol)
            sym = digit;
    }
    if (const std::uint8_t vk = codeOfKeysym(sym))
        return vk;

    const char* name = xkb_keymap_key_get_name(d->keymap, keycode);
    if (!isTypingAreaKey(name))
        return 0;
    if (name[0] == 'A' && name[1] == 'E' && name[2] == '0')
        return static_cast<std::uint8_t>('0' + (name[3] - '0'));  // AE01..AE09
    if (std::strcmp(name, "AE10") == 0)
        return '0';
    if (sym >= XKB_KEY_a && sym <= XKB_KEY_z)
        return static_cast<std::uint8_t>('A' + (sym - XKB_KEY_a));
    if (sym >= XKB_KEY_A && sym <= XKB_KEY_Z)
        return static_cast<std::uint8_t>(sym);
    switch (sym) {
        case XKB_KEY_plus:
            return 0xBB;
        case XKB_KEY_comma:
            return 0xBC;
        case XKB_KEY_minus:
            return 0xBD;
        case XKB_KEY_period:
            return 0xBE;
        default:
            break;
    }
    for (const PositionCode& p : kUsPositions) {
        if (std::strcmp(name, p.key) == 0)
            return p.vk;
    }
    return 0;
}

}  // namespace glifora
