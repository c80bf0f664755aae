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
    QString shifted;  // level 2
    QString altGr;    // level 3, empty when the same as level 1 or 2
    // A named key (Mayús/Shift, Intro/Enter, Retroceso/Backspace, AltGr,
    // Ctrl...): its short name in the interface language, drawn alone.
    QString name;

    bool empty() const {
        return plain.isEmpty() && shifted.isEmpty() && altGr.isEmpty() && name.isEmpty();
    }
};

// The cap of the key with this X keycode on a layout.
CapLabel capLabel(const KeyboardLayout& layout, std::uint8_t key, bool spanish);

// The cap in words for a screen reader: its symbols, in the order shifted,
// plain, AltGr ("Ñ", "1 !", "2 \" @"), or its name.
QString capAccessibleName(const CapLabel& cap);

}  // namespace glifora
