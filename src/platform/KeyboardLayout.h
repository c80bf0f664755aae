#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

struct xkb_keymap;

namespace glifora {

// A keyboard layout as XKB knows it: the compiled keymap, the group that is
// active and the rules names it was made from. Everything the program asks of
// "the keyboard" goes through here, for the live X server and for tests alike.
class KeyboardLayout {
public:
    // Rules names, as setxkbmap takes them; layout and variant may list
    // several groups separated by commas.
    struct Names {
        QString rules = QStringLiteral("evdev");
        QString model = QStringLiteral("pc105");
        QString layout = QStringLiteral("us");
        QString variant;
        QString options;
    };

    // Compiles a keymap from names in a context that ignores the environment.
    // Returns null when xkbcommon cannot compile it.
    static std::unique_ptr<KeyboardLayout> compile(const Names& names, int group = 0);
    // Takes ownership of one reference of an already compiled keymap.
    static std::unique_ptr<KeyboardLayout> adopt(xkb_keymap* keymap, const Names& names, int group);
    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;

    const Names& names() const;
    int group() const;
    // Short layout and variant names of the active group ("es", "cat").
    QString layoutName() const;
    QString variantName() const;
    xkb_keymap* keymap() const;

    // 16-bit language id of the active group's layout (0x0C0A for es,
    // 0x080A for latam, 0x0403 for es(cat)); 0 when it has none.
    std::uint16_t languageId() const;

    // The key that types a character: low byte the key (X keycode), high byte
    // the shift state (1 Shift, 2 Ctrl, 4 Alt, 6 AltGr, 7 Shift+AltGr);
    // 0xFFFF when no single keystroke types it.
    std::uint16_t keyOfCharacter(char16_t c) const;
    // Display name of a key (X keycode) on this layout, empty when none.
    QString keyName(std::uint8_t key) const;

    // Keyboard type code (4 enhanced, 7 Japanese) and number of function keys.
    int keyboardType() const;
    int functionKeys() const;

    // Virtual-key code of the key with this X keycode, 0 when it has none.
    // numLock: the keypad types digits (VK_NUMPAD0...) rather than moving.
    std::uint8_t virtualKey(std::uint32_t keycode, bool numLock = false) const;

private:
    KeyboardLayout();
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace glifora
