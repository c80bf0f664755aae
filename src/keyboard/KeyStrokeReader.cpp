#include "keyboard/KeyStrokeReader.h"

#include "platform/KeyboardLayout.h"
#include "platform/Platform.h"

namespace glifora {
namespace {

constexpr std::uint32_t kMod2 = 0x10;  // where X servers put Num Lock

}  // namespace

KeyStrokeReader::KeyStrokeReader(Platform& platform) : platform_(platform) {}

// The user may switch layouts while the window is open: each press asks for
// the layout of that moment, which the platform keeps until the X server
// reports a change.
std::uint8_t KeyStrokeReader::virtualKey(std::uint32_t keycode, std::uint32_t xState) {
    return platform_.activeLayout()->virtualKey(keycode, (xState & kMod2) != 0);
}

std::u32string KeyStrokeReader::characters(std::uint32_t keysym, const QString& text,
                                           HeldModifiers held) {
    if (held.alt && !held.ctrl)
        return {};
    QString typed;
    switch (composer_.feed(keysym, &typed)) {
        case KeyComposer::Result::Pass:
            typed = text;
            break;
        case KeyComposer::Result::Composed:
            break;
        case KeyComposer::Result::Composing:
        case KeyComposer::Result::Cancelled:
            typed.clear();
            break;
    }
    return typedCharacters(typed, keysym, held);
}

}  // namespace glifora
