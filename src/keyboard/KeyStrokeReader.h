#pragma once

#include <QString>
#include <cstdint>
#include <string>

#include "platform/KeyComposer.h"
#include "rules/TypedCharacters.h"

namespace glifora {

class Platform;

// Turns the X key presses of the window into what the key-press inspector
// shows: the virtual-key code of the pressed key and the characters it types,
// dead keys composed with the key that follows.
class KeyStrokeReader {
public:
    explicit KeyStrokeReader(Platform& platform);

    // Virtual-key code of the key with this X keycode, on the layout active
    // now; xState is the event's X modifier state (Num Lock is Mod2).
    std::uint8_t virtualKey(std::uint32_t keycode, std::uint32_t xState);

    // Characters that a press of the key with this keysym types, given the
    // text the toolkit reports for it: that text, nothing while a dead-key
    // sequence goes on, the composed text when it ends; then filtered by the
    // held modifiers (typedCharacters).
    std::u32string characters(std::uint32_t keysym, const QString& text, HeldModifiers held = {});

private:
    Platform& platform_;
    KeyComposer composer_;
};

}  // namespace glifora
