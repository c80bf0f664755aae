#pragma once

#include <QString>
#include <cstdint>

#include "platform/KeyboardLayout.h"

namespace glifora {

// What the keyboard picture prints on one key cap, as a real cap prints it.
struct CapLabel {
    // A character key: level 2 top left, level 1 bottom left, level 3 (AltGr)
    // bottom right; a letter shows once, in upper case, as `shifted`. Dead
    // keys by their spacing marks.
    QString plain;    // level 1; empty for a letter
    QString shifted;  // level 2; empty when the same as level 1
    QString altGr;    // level 3, empty when the same as level 1 or 2
    // A named key (Mayús/Shift, Intro/Enter, Retroceso/Backspace, AltGr,
    // Ctrl...), a function key or a keypad key: its short name in the
    // interface language, drawn alone. The Space bar prints nothing.
    QString name;
    // The cap in words for a screen reader, in the interface language: dead
    // keys, arrows, abbreviations and Space said in full.
    QString words;

    bool empty() const {
        return plain.isEmpty() && shifted.isEmpty() && altGr.isEmpty() && name.isEmpty();
    }
};

// The cap of the key with this X keycode on a layout; empty for a key
// without keysyms.
CapLabel capLabel(const KeyboardLayout& layout, std::uint8_t key, bool spanish);

// Pixels per millimetre at which a text `pixels` wide fits a cap
// `capMillimetres` wide less `paddingMillimetres` on each side; 0 when the
// text is empty or the cap leaves it no room at any scale.
constexpr double scaleToHold(double pixels, double capMillimetres, double paddingMillimetres) {
    const double room = capMillimetres - 2 * paddingMillimetres;
    return pixels <= 0 || room <= 0 ? 0 : pixels / room;
}

// The cap for a screen reader: its words, or for a cap made by hand its
// symbols in the order plain, shifted, AltGr ("1, !, |"), or its name.
QString capAccessibleName(const CapLabel& cap);

}  // namespace glifora
