#pragma once

#include "platform/KeyboardGeometry.h"
#include "platform/KeyboardLayout.h"

namespace glifora {

// Built-in drawings of the usual keyboards, in millimetres, with XKB key
// names, on a 19.05 mm key pitch: for when the X server reports no geometry.
enum class BuiltinKeyboard { Pc105, Pc104, Jp109 };
KeyboardGeometry builtinGeometry(BuiltinKeyboard keyboard);

// Which built-in keyboard a layout's keymap belongs to: the Japanese 109-key
// one for jp (layout or model), the ANSI pc104 when the keymap has no <LSGT>
// key or its model is one without it (pc101, pc104), else the ISO pc105.
BuiltinKeyboard builtinKeyboardFor(const KeyboardLayout& layout);

// The drawing the picture uses: the reported one, or the built-in one of the
// layout when none is reported.
KeyboardGeometry pictureGeometry(const KeyboardGeometry& reported, const KeyboardLayout& layout);

}  // namespace glifora
