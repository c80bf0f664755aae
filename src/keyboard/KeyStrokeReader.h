#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/KeyComposer.h"

namespace glifora {

class KeyboardLayout;
class Platform;

// Modifier keys held with a key.
struct HeldModifiers {
    bool ctrl = false;
    bool alt = false;  // the left Alt key; AltGr is not Alt here
};

// Turns the X key presses of the window into what the key-press inspector
// shows: the virtual-key code of the pressed key and the characters it types,
// dead keys composed with the key that follows.
class KeyStrokeReader {
public:
    explicit KeyStrokeReader(Platform& platform);
    ~KeyStrokeReader();
    KeyStrokeReader(const KeyStrokeReader&) = delete;
    KeyStrokeReader& operator=(const KeyStrokeReader&) = delete;

    // Virtual-key code of the key with this X keycode, on the layout active
    // now; xState is the event's X modifier state (Num Lock is Mod2).
    // Auto-repeats reuse the layout read for the first press.
    std::uint8_t virtualKey(std::uint32_t keycode, std::uint32_t xState, bool autoRepeat);

    // Characters that a press of the key with this keysym types, given the
    // text the toolkit reports for it: that text, nothing while a dead-key
    // sequence goes on, the composed text when it ends. Alt makes a key a
    // command that types nothing, and Ctrl alone types only the control
    // characters of the keys of '@' to '_' and of the letters, as the key
    // column tells them (Ctrl with Alt is how some keyboards give AltGr).
    std::u32string characters(std::uint32_t keysym, const QString& text, HeldModifiers held = {});

private:
    Platform& platform_;
    std::unique_ptr<KeyboardLayout> layout_;
    KeyComposer composer_;
};

}  // namespace glifora
