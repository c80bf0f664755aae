#pragma once

// Inside of KeyboardLayout, shared by the files of the platform layer that
// implement its parts.

#include <xkbcommon/xkbcommon.h>

#include <array>
#include <cstdint>
#include <mutex>

#include "platform/KeyboardLayout.h"

namespace glifora {

struct KeyboardLayout::Impl {
    xkb_keymap* keymap = nullptr;
    Names names;
    int group = 0;
    QString layout;   // short name of the active group
    QString variant;  // its variant, may be empty

    // Table of keyOfCharacter for codes 0 to 255, built on first use.
    mutable std::once_flag keysBuilt;
    mutable std::array<std::uint16_t, 256> keys{};

    // Whether key names are Spanish, decided on first use.
    mutable std::once_flag namesLanguageKnown;
    mutable bool spanishKeyNames = false;

    ~Impl() { xkb_keymap_unref(keymap); }
};

// Item i of a comma-separated rules list, empty when it has fewer items.
QString rulesItem(const QString& list, int i);

}  // namespace glifora
