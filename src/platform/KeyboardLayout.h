#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace glifora {

// What is printed on a key cap, in the keyboard's own terms; the program
// turns it into words (rules/KeyTexts.h).
struct KeyCap {
    enum class Kind {
        None,       // the key has no keysym in the group
        Character,  // a key that types a visible character
        Keypad,     // a key of the numeric keypad
        Named,      // any other key: Space, Return, dead keys, Shift...
    };
    Kind kind = Kind::None;
    // Character: what the key types unshifted, in upper case as one character
    // maps ("Ñ", "ß"). Keypad: the character printed on it, empty when none.
    QString text;
    // The key's keysym name ("space", "dead_acute", "KP_Enter", "Shift_L").
    QString symbol;
};

// Keys pressed one after the other that type a character: a dead key and
// the key that follows it, or the Compose key and the keys that follow it.
struct KeySequence {
    // Each stroke as keyOfCharacter gives a key: high byte the shift state
    // (0, 1 Shift, 6 AltGr, 7 Shift+AltGr), low byte the X keycode. Empty
    // when there is no sequence.
    std::vector<std::uint16_t> strokes;
    // Whether the first stroke is the Compose key rather than a dead key.
    bool compose = false;
    // The keysym name the first stroke sends ("dead_circumflex", "Multi_key").
    QString firstSymbol;

    bool empty() const { return strokes.empty(); }
};

// The symbols of one key at its first four levels in the active group:
// 1 plain, 2 Shift, 3 AltGr, 4 Shift+AltGr.
struct KeyLevelSymbols {
    // Keysym names ("a", "A", "ae", "dead_acute", "Shift_L"); empty where
    // the level has no keysym.
    QString symbol[4];
    // The character each level types, as one string; empty where it types
    // none (named keys, dead keys, control characters).
    QString text[4];
};

// A keyboard layout as XKB knows it: the compiled keymap, the group that is
// active and the rules names it was made from. Everything the program asks of
// "the keyboard" goes through here, for the live X server and for tests alike.
// A layout is immutable; a new group or keymap is a new layout.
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
    static std::shared_ptr<const KeyboardLayout> compile(const Names& names, int group = 0);
    // The layout of a keyboard that cannot be read: no keymap, no language,
    // no key types anything. The program shows it as an unknown layout.
    static std::shared_ptr<const KeyboardLayout> none();

    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;

    // Whether a keymap stands behind this layout (false for none()).
    bool hasKeymap() const;
    const Names& names() const;
    int group() const;
    // Short layout and variant names of the active group ("es", "cat"): the
    // rules names' where they are the keymap's own, else those the registry
    // gives the group's own name ("Spanish"); empty when neither tells.
    QString layoutName() const;
    QString variantName() const;

    // 16-bit language id of the active group's layout and variant (0x0C0A
    // for es, 0x080A for latam, 0x0403 for es(cat)); 0 when it has none.
    std::uint16_t languageId() const;
    // The same for the layout without its variant (0x0C0A for es(cat)).
    std::uint16_t baseLanguageId() const;

    // The key that types a character, any Unicode scalar value: low byte
    // the key (X keycode), high byte the shift state (1 Shift, 2 Ctrl, 4 Alt,
    // 6 AltGr, 7 Shift+AltGr); 0xFFFF when no single keystroke types it.
    // Codes 0 to 255 come from a table made at their first question; the
    // first question about a code above builds the layout's index of every
    // code it types (a few milliseconds), which the key column never needs.
    std::uint16_t keyOfCharacter(char32_t c) const;
    // For a code that no single key types: a dead key and one more key that
    // type it through the user's compose table (the key-press composer's),
    // or else, on a layout with a Compose key, its Compose sequence: of at
    // most three strokes for codes 0 to 255, the key column's, and as long
    // as the table holds above (em dash: Compose, -, -, -). When several do,
    // a dead key wins over the Compose key, then the fewest strokes, then
    // the fewest modifiers (none, Shift, AltGr,
    // Shift+AltGr; the first stroke's, then the next's), then the lower
    // keycodes, the last stroke's first. Empty for codes a single key types
    // and for codes no sequence types.
    KeySequence keySequenceOfCharacter(char32_t c) const;
    // Every code point that a single key or a sequence types, ascending;
    // builds the index above.
    std::vector<char32_t> typedCharacters() const;
    // Whether the layout has dead keys or a Compose key but the user's
    // compose table could not be read: no sequence is then offered.
    bool composeTableMissing() const;
    // What the key with this X keycode shows in the active group: its level
    // 1, or its first level with a keysym when level 1 is empty.
    KeyCap keyCap(std::uint8_t key) const;

    // The X keycode of the key with this XKB name ("AC11"), aliases followed;
    // 0 when the keymap has no such key or its keycode is above 255.
    std::uint8_t keyOfName(const QString& name) const;
    // The symbols of the key with this X keycode at levels 1 to 4.
    KeyLevelSymbols keyLevels(std::uint8_t key) const;
    // The keys that hold a shift state's modifiers, as keyOfCharacter gives
    // the state in its high byte: 1 the Shift keys, 6 the AltGr keys
    // (ISO_Level3_Shift), 7 both, 2 the Ctrl keys, 3 Shift and Ctrl; lowest
    // keycode first, never the <LVL3> key no keyboard has. Empty for 0 and
    // for a state the layout lacks.
    std::vector<std::uint8_t> modifierKeys(std::uint8_t shiftState) const;

    // Keyboard type code (4 enhanced, 7 Japanese; 0 without a keymap) and
    // number of function keys.
    int keyboardType() const;
    int functionKeys() const;

    // Virtual-key code of the key with this X keycode, 0 when it has none.
    // numLock: the keypad types digits (VK_NUMPAD0...) rather than moving.
    std::uint8_t virtualKey(std::uint32_t keycode, bool numLock = false) const;

    struct Impl;  // the keymap behind it, for the platform's own code

private:
    explicit KeyboardLayout(std::unique_ptr<Impl> impl);
    friend struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace glifora
